/*
 * Stores vertex streams and indices, and derives normals and bounds from them on request. Changes
 * to the streams end in Touch, so a cache keyed by id can compare versions. The setters check
 * nothing and leave bounds as they were: call RecalculateBounds after new vertices, and IsValid
 * before using the indices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
// The counter is atomic, so meshes made on different threads still get different ids. It starts at
// 1.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// The version isn't copied but starts at 1 again, which is enough because the id is new. With copy
// operations declared, Mesh has no implicit move, so moving one copies it as well.
Mesh::Mesh(const Mesh& other)
    : id_(NextMeshId()),
      name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      triangles_(other.triangles_),
      bounds_(other.bounds_) {}

// The target keeps its own id, so only the higher version shows that its contents were replaced.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    uv_ = other.uv_;
    colors_ = other.colors_;
    triangles_ = other.triangles_;
    bounds_ = other.bounds_;
    Touch();
    return *this;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    Touch();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    colors_ = std::move(colors);
    Touch();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    Touch();
}

// The name and id stay.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
    // One or two indices left over at the end are ignored: with 7, the loop stops after the
    // triangle at 3.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // A triangle with an index out of range is skipped, as it would read past the end of the
        // vertices.
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // The cross product's length is twice the area: larger faces weigh more.
        const glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (glm::vec3& n : sums) {
        const float length = glm::length(n);
        // A vertex used by no triangle, or only by ones without area, has a zero sum and gets +y
        // instead of a division by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    normals_ = std::move(sums);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 low = vertices_.front(), high = vertices_.front();
    for (const glm::vec3& v : vertices_) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // Extents are half sizes: x from -1 to 3 gives centre 1 and extent 2. The version stays, as no
    // stream changes.
    bounds_.center = (low + high) * 0.5f;
    bounds_.extents = (high - low) * 0.5f;
}

bool Mesh::IsValid() const {
    const std::size_t n = vertices_.size();
    // An empty stream counts as left out, so it fits any vertex count.
    const auto fits = [n](std::size_t count) { return count == 0 || count == n; };
    if (!fits(normals_.size()) || !fits(uv_.size()) || !fits(colors_.size())) return false;
    if (triangles_.size() % 3 != 0) return false;
    return std::all_of(triangles_.begin(), triangles_.end(), [n](std::uint32_t i) { return i < n; });
}

}  // namespace Engine
