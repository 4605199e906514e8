#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"

namespace Engine {

// GPU copies of textures, keyed by texture id and uploaded again when the
// texture's version moves on. Entries of textures that no longer exist go at
// the next Sweep().
class GpuTextureCache {
public:
    GpuTextureCache() = default;
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // 0 for no texture.
    GLuint Get(const std::shared_ptr<Texture>& texture);
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        std::uint32_t version = 0;
        GLuint name = 0;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace Engine
