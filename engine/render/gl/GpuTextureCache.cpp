#include "engine/render/gl/GpuTextureCache.h"

#include <vector>

namespace Engine {

namespace {

// Alpha8 goes up as white RGBA, so every texture samples alike.
std::vector<std::uint8_t> WhiteWithAlpha(const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    return rgba;
}

}  // namespace

GpuTextureCache::~GpuTextureCache() {
    for (auto& [id, entry] : entries_) glDeleteTextures(1, &entry.name);
}

GLuint GpuTextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return 0;
    Entry& entry = entries_[texture->id()];
    if (entry.name != 0 && entry.version == texture->version()) return entry.name;
    if (entry.name == 0) glGenTextures(1, &entry.name);
    entry.texture = texture;
    entry.version = texture->version();
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<std::uint8_t> expanded =
        texture->format() == Texture::Format::Alpha8 ? WhiteWithAlpha(texture->pixels()) : std::vector<std::uint8_t>{};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 expanded.empty() ? texture->pixels().data() : expanded.data());
    const GLint filter = texture->filter() == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return entry.name;
}

void GpuTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
