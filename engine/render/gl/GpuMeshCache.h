#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlApi.h"

namespace Engine {

// GPU copies of meshes, keyed by mesh id and rebuilt when the mesh's version
// moves on. Entries of meshes that no longer exist go at the next Sweep().
class GpuMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint32_t version = 0;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null for an empty or invalid mesh.
    const Entry* Get(const std::shared_ptr<Mesh>& mesh);
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<float> scratch_;
};

}  // namespace Engine
