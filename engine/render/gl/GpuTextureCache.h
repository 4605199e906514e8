#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"

namespace Engine {

// A texture as the GPU holds it. A one-channel texture (an Alpha8 one) keeps
// its alpha in red: whoever samples it reads white with that alpha.
struct GpuTexture {
    GLuint name = 0;
    bool oneChannel = false;
};

// GPU copies of textures, keyed by texture id and uploaded again when the
// texture's version moves on. Entries of textures that no longer exist go at
// the next Sweep().
class GpuTextureCache {
public:
    GpuTextureCache() = default;
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // Name 0 for no texture.
    GpuTexture Get(const std::shared_ptr<Texture>& texture);
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        std::uint32_t version = 0;
        GpuTexture gpu;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace Engine
