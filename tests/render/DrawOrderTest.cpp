/*
 * Checks which things the renderer draws and in what order: culling, blending, depth, disabled
 * objects and overlay passes. Simple shapes in pure colours stand before a camera that looks along
 * positive z, so a larger z is farther away and the expected mix can be worked out by hand. Most
 * tests change a transform, an order or a material, draw again and read the centre pixel, where
 * the shapes overlap.
 */
#include <gtest/gtest.h>

#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

class DrawOrderTest : public RenderFixture {
protected:
    SpriteRenderer* AddSprite(const glm::vec4& color, const glm::vec3& position, glm::vec2 size = glm::vec2(2.0f)) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform().SetPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetColor(color);
        sprite->SetSize(size);
        return sprite;
    }
    glm::vec4 Centre(const Image& frame) const { return frame.At(width_ / 2, height_ / 2); }
    // What a pixel shows when nothing was drawn on it.
    glm::vec4 Clear() const { return renderer_->lighting().clearColor; }
};

const glm::vec4 kOpaqueRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};

TEST_F(DrawOrderTest, FacesTurnedAwayAreCulledAndMirroringKeepsFrontsInFront) {
    AddCamera({0, 0, -5});
    MeshRenderer* quad = AddMesh("Quad", MeshBuilder::Quad(2, 2), kOpaqueRed, {0, 0, 0}, ShaderKind::Unlit);
    struct Case {
        const char* what;
        float yaw;
        glm::vec3 scale;
        // As the cases show, 0 culls nothing, 1 culls front faces and 2 culls back faces.
        int cull;
        bool visible;
    };
    // A negative scale on one axis reverses the winding of the triangles. Unless the renderer
    // allows for that, the mirrored quad would vanish when it faces the camera and appear when it
    // is turned away.
    const Case cases[] = {
        {"facing the camera", 0, {1, 1, 1}, 2, true},
        {"turned away", 180, {1, 1, 1}, 2, false},
        {"mirrored, facing the camera", 0, {-1, 1, 1}, 2, true},
        {"mirrored and turned away", 180, {-1, 1, 1}, 2, false},
        {"turned away, culling off", 180, {1, 1, 1}, 0, true},
        {"facing the camera, front culled", 0, {1, 1, 1}, 1, false},
    };
    for (const Case& c : cases) {
        quad->transform().SetEulerAngles({0, c.yaw, 0});
        quad->transform().SetLocalScale(c.scale);
        quad->sharedMaterial()->SetInt("_Cull", c.cull);
        const glm::vec4 seen = Centre(Draw());
        EXPECT_LT(ColorDistance(seen, c.visible ? kOpaqueRed : Clear()), 0.02f) << c.what;
    }
}

TEST_F(DrawOrderTest, BlendedThingsDrawByOrderThenFarToNear) {
    AddCamera({0, 0, -5});
    SpriteRenderer* far = AddSprite(kBlue, {0, 0, 1});
    SpriteRenderer* near = AddSprite({1, 0, 0, 0.5f}, {0, 0, 0});
    // Far first: half red over blue.
    EXPECT_LT(ColorDistance(Centre(Draw()), {0.5f, 0, 0.5f, 1}), 0.02f);
    // A higher order draws later whatever the distance: the opaque blue wins.
    far->SetSortingOrder(1);
    EXPECT_LT(ColorDistance(Centre(Draw()), kBlue), 0.02f);
    // Swapping the distances with equal orders swaps the result.
    far->SetSortingOrder(0);
    // Blue is now the nearer one and, being opaque, covers the red. Drawing in order of creation
    // would still give the half-and-half mix, so this shows that distance decides.
    far->transform().SetPosition({0, 0, -1});
    near->transform().SetPosition({0, 0, 1});
    EXPECT_LT(ColorDistance(Centre(Draw()), kBlue), 0.02f);
}

TEST_F(DrawOrderTest, OpaqueMeshesHideWhatIsBehindThemAndTransparentOnesShowIt) {
    AddCamera({0, 0, -5});
    AddMesh("Back", MeshBuilder::Quad(4, 4), kBlue, {0, 0, 2}, ShaderKind::Unlit);
    MeshRenderer* front = AddMesh("Front", MeshBuilder::Quad(2, 2), kOpaqueRed, {0, 0, 0}, ShaderKind::Unlit);
    EXPECT_LT(ColorDistance(Centre(Draw()), kOpaqueRed), 0.02f);
    front->sharedMaterial()->SetBlend(BlendMode::Alpha);
    // Alpha blending weighs both sides: 0.25 of red plus 0.75 of the blue behind it.
    front->sharedMaterial()->SetColor({1, 0, 0, 0.25f});
    EXPECT_LT(ColorDistance(Centre(Draw()), {0.25f, 0, 0.75f, 1}), 0.02f);
    // Additive blending adds the red, scaled by its alpha, and keeps the blue whole, giving (0.25,
    // 0, 1).
    front->sharedMaterial()->SetBlend(BlendMode::Additive);
    EXPECT_LT(ColorDistance(Centre(Draw()), {0.25f, 0, 1, 1}), 0.02f);
}

TEST_F(DrawOrderTest, OnlyActiveEnabledRenderersDrawAndTheStatsCountTheCalls) {
    GameObject::Create("Background")->AddComponent<GradientBackground>();
    AddCamera({0, 0, -10});
    for (float x : {-2.0f, 0.0f, 2.0f}) AddMesh("Ball", MeshBuilder::Sphere(0.5f), kOpaqueRed, {x, 2, 0});
    AddMesh("Disabled", MeshBuilder::Sphere(0.5f), kOpaqueRed, {0, -2, 0})->SetEnabled(false);
    AddMesh("Inactive", MeshBuilder::Sphere(0.5f), kOpaqueRed, {0, -3, 0})->gameObject().SetActive(false);
    // Two solid sprites share the white texture: one batch.
    AddSprite(kBlue, {-1, 0, 0}, glm::vec2(0.5f));
    AddSprite(kBlue, {1, 0, 0}, glm::vec2(0.5f));
    const Image frame = Draw();
    const RenderStats& stats = renderer_->stats();
    EXPECT_EQ(stats.meshes, 3);
    // Sprites are counted one by one here, even though both go out in a single draw call.
    EXPECT_EQ(stats.sprites, 2);
    // The background, three balls and one batch of sprites; the disabled and the inactive ball add
    // nothing.
    EXPECT_EQ(stats.drawCalls, 1 + 3 + 1);
    EXPECT_GT(stats.triangles, 3 * 100);
    EXPECT_GT(PixelAt(frame, {0, -2, 0}).r, 0.9f);  // the white background shows where the disabled one is
    EXPECT_GT(PixelAt(frame, {0, -2, 0}).g, 0.9f);
}

TEST_F(DrawOrderTest, OverlayPassesDrawLastAndRunWithoutACamera) {
    const glm::vec4 yellow{1, 1, 0, 1};
    const auto white = Texture::FromFunction(1, 1, [](glm::vec2) { return glm::vec4(1.0f); });
    std::vector<const Camera*> cameras;
    // The pass holds references to this test's local variables, so it may run only while the test
    // body does.
    renderer_->AddOverlayPass([&](Renderer& r, const Renderer::FrameContext& frame) {
        cameras.push_back(frame.camera);
        // Clip space straight through: the left half of the screen.
        glDisable(GL_DEPTH_TEST);
        r.quads().Begin(glm::mat4(1.0f));
        const glm::vec3 corners[4] = {{-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}};
        r.quads().Add(r.textures().Get(white), BlendMode::Alpha, corners, {0, 0, 1, 1}, yellow);
        r.quads().End();
    });
    target_->Bind();
    // False reports that there was no camera, yet the target is still cleared and the overlay
    // still runs.
    EXPECT_FALSE(renderer_->RenderMain(width_, height_));
    const Image empty = target_->ReadPixels();
    EXPECT_LT(ColorDistance(empty.At(width_ / 4, height_ / 2), yellow), 0.02f);
    EXPECT_LT(ColorDistance(empty.At(width_ * 3 / 4, height_ / 2), Clear()), 0.02f);

    AddCamera({0, 0, -5});
    // The wall fills the view, so yellow on the left half proves that the overlay came after the
    // scene.
    AddMesh("Wall", MeshBuilder::Quad(20, 20), kBlue, {0, 0, 0}, ShaderKind::Unlit);
    const Image frame = Draw();
    Save("overlay", frame);
    // One entry for each render, so the pass ran once each time. The check must stop the test on
    // failure because the next lines index into the list.
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], nullptr);
    EXPECT_EQ(cameras[1], Camera::main());
    EXPECT_LT(ColorDistance(frame.At(width_ / 4, height_ / 2), yellow), 0.02f);
    EXPECT_LT(ColorDistance(frame.At(width_ * 3 / 4, height_ / 2), kBlue), 0.02f);
}

}  // namespace
}  // namespace Engine
