#include "engine/render/gl/GpuTextureCache.h"

#include <vector>

namespace Engine {

namespace {

// Alpha8 goes up as luminance (all white) and alpha, which samples as the
// white RGBA it stands for at half its size.
std::vector<std::uint8_t> WhiteWithAlpha(const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> pairs(alpha.size() * 2, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) pairs[i * 2 + 1] = alpha[i];
    return pairs;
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
    if (texture->format() == Texture::Format::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, texture->width(), texture->height(), 0, GL_LUMINANCE_ALPHA,
                     GL_UNSIGNED_BYTE, WhiteWithAlpha(texture->pixels()).data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels().data());
    }
    texture->ReleasePixels();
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
