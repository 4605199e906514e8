/*
 * Packs a mesh's separate attribute arrays into one interleaved vertex buffer, with an index
 * buffer beside it, and hands out the GL names to draw them with. Get compares the stored version
 * with the mesh's and calls Upload when they differ or nothing is uploaded yet. Sweep frees the
 * entries whose weak pointer has expired. These calls, and the destructor, need the GL context to
 * be current.
 */
#include "engine/render/gl/GpuMeshCache.h"

#include <algorithm>

namespace Engine {

namespace {
// Interleaved position, normal, uv, colour.
constexpr int kFloatsPerVertex = 3 + 3 + 2 + 4;
}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, entry] : entries_) Release(entry);
}

const GpuMeshCache::Entry* GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty() || mesh->vertices().empty()) return nullptr;
    // A new id gets a blank entry here. If the mesh then proves invalid, the entry's weak pointer
    // is still empty, counts as expired, and the next Sweep erases it.
    Entry& entry = entries_[mesh->id()];
    if (entry.vertexArray != 0 && entry.version == mesh->version()) return &entry;
    if (!mesh->IsValid()) return nullptr;
    entry.mesh = mesh;
    Upload(*mesh, entry);
    // The pointer outlasts later Get calls, since unordered_map does not move its elements when it
    // grows, but not a Sweep that erases the entry.
    return &entry;
}

void GpuMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    const std::size_t n = mesh.vertexCount();
    scratch_.resize(n * kFloatsPerVertex);
    // A missing attribute gets a neutral value: white, for one, leaves the base colour it is
    // multiplied with unchanged.
    const bool hasNormals = !mesh.normals().empty(), hasUv = !mesh.uv().empty(), hasColors = !mesh.colors().empty();
    for (std::size_t i = 0; i < n; ++i) {
        float* v = &scratch_[i * kFloatsPerVertex];
        const glm::vec3 p = mesh.vertices()[i];
        const glm::vec3 nrm = hasNormals ? mesh.normals()[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec2 uv = hasUv ? mesh.uv()[i] : glm::vec2(0.0f);
        const glm::vec4 c = hasColors ? mesh.colors()[i] : glm::vec4(1.0f);
        const float values[kFloatsPerVertex] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Float counts for locations 0 to 3 of the mesh vertex shader, in the order of the values
    // above: bytes 0, 12, 24 and 32 of a 48-byte vertex.
    const GLint sizes[] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);
    entry.version = mesh.version();
    entry.indexCount = static_cast<GLsizei>(mesh.triangles().size());
}

void GpuMeshCache::Release(Entry& entry) {
    if (entry.vertexArray == 0) return;
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    // Zero names make a second Release do nothing and make Get upload afresh.
    entry = {};
}

}  // namespace Engine
