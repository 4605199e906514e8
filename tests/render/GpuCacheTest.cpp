/*
 * Holds the two GPU caches to their contract against a live GL context. Asking for an unchanged
 * object returns the same upload, a changed one is refilled under the same GL name, and Sweep
 * frees the copy once the object itself is gone.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

class GpuCacheTest : public RenderFixture {};

TEST_F(GpuCacheTest, MeshCopiesFollowTheMeshAndGoWithIt) {
    GpuMeshCache cache;
    auto mesh = MeshBuilder::Quad();
    const GpuMeshCache::Entry* entry = cache.Get(mesh);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->indexCount, 6);
    // The GL name is copied out because it is needed after the sweep, when the entry must no
    // longer be used.
    const GLuint buffers = entry->vertexArray;

    // Same version: the same upload. A changed mesh: the same slot, new data.
    EXPECT_EQ(cache.Get(mesh), entry);
    mesh->SetTriangles({0, 3, 2});
    entry = cache.Get(mesh);
    EXPECT_EQ(entry->indexCount, 3);
    EXPECT_EQ(entry->vertexArray, buffers);

    auto other = MeshBuilder::Sphere();
    cache.Get(other);
    EXPECT_EQ(cache.size(), 2u);
    // This drops the test's last reference. Were the cache an owner too, the mesh would outlive
    // the reset and the size would stay at 2.
    mesh.reset();
    cache.Sweep();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_FALSE(glIsVertexArray(buffers));
}

TEST_F(GpuCacheTest, EmptyOrBrokenMeshesAreNotDrawn) {
    GpuMeshCache cache;
    EXPECT_EQ(cache.Get(nullptr), nullptr);
    EXPECT_EQ(cache.Get(std::make_shared<Mesh>()), nullptr);
    auto broken = MeshBuilder::Quad();
    // Index 99 points past the quad's vertices, so the upload must be refused.
    broken->SetTriangles({0, 1, 99});
    EXPECT_EQ(cache.Get(broken), nullptr);
    // Nothing was uploaded for it, so nothing stays behind.
    cache.Sweep();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(GpuCacheTest, TexturesUploadAgainWhenChangedAndGoWithTheirTexture) {
    GpuTextureCache cache;
    EXPECT_EQ(cache.Get(nullptr).name, 0u);
    auto texture = std::make_shared<Texture>(4, 4);
    const GLuint name = cache.Get(texture).name;
    ASSERT_NE(name, 0u);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->Apply();
    EXPECT_EQ(cache.Get(texture).name, name);
    texture.reset();
    cache.Sweep();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_FALSE(glIsTexture(name));
}

}  // namespace
}  // namespace Engine
