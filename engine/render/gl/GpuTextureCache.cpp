/*
 * Uploads textures on first use and again when their version changes, keeping one GL name per
 * texture id. Get returns a small handle by value; Sweep deletes the names of textures whose weak
 * pointer has expired, so a handle kept past that point no longer names a texture.
 */
#include "engine/render/gl/GpuTextureCache.h"

namespace Engine {

GpuTextureCache::~GpuTextureCache() {
    for (auto& [id, entry] : entries_) glDeleteTextures(1, &entry.gpu.name);
}

GpuTexture GpuTextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return {};
    Entry& entry = entries_[texture->id()];
    if (entry.gpu.name != 0 && entry.version == texture->version()) return entry.gpu;
    if (entry.gpu.name == 0) glGenTextures(1, &entry.gpu.name);
    entry.texture = texture;
    entry.version = texture->version();
    entry.gpu.oneChannel = texture->format() == Texture::Format::Alpha8;
    glBindTexture(GL_TEXTURE_2D, entry.gpu.name);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel row 5 texels wide
    // would be read as 8 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (entry.gpu.oneChannel) {
        // One byte a texel, a quarter of RGBA.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture->width(), texture->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture->pixels().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels().data());
    }
    // Must follow the upload: glTexImage2D has read the pixels by the time it returns.
    texture->ReleasePixels();
    const GLint filter = texture->filter() == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    // No mipmaps are uploaded, and GL's default minifying filter expects them, so the texture
    // would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return entry.gpu;
}

void GpuTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.gpu.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
