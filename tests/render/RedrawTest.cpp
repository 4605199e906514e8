#include <functional>

#include <gtest/gtest.h>

#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/CanvasPass.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

// A window's renderer skips frames that would show nothing new: each
// visible change draws exactly the next frame, and nothing else does.
class RedrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        CanvasPass::Install(*renderer_);
        AddCamera({0, 0, -5});
        background_ = GameObject::Create("Sky")->AddComponent<GradientBackground>();
        mesh_ = AddMesh("Ball", MeshBuilder::Sphere(1.0f, 12, 8), {0, 1, 0, 1}, {0, 0, 0});
        sprite_ = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite_->SetColor({1, 0, 0, 0.5f});
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<UI::Canvas>();
        GameObject* panel = GameObject::Create("Panel");
        panel->transform().SetParent(&canvas->transform(), false);
        image_ = panel->AddComponent<UI::Image>();
        UI::RectTransform::Of(*panel).SetSizeDelta({200, 100});
    }
    // Whether the next frame is drawn.
    bool Drawn() {
        target_->Bind();
        return renderer_->RenderMainIfChanged(width_, height_);
    }

    GradientBackground* background_ = nullptr;
    MeshRenderer* mesh_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
    UI::Image* image_ = nullptr;
};

TEST_F(RedrawTest, EachVisibleChangeDrawsOneFrameAndAStillSceneNone) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a mesh moves", [&] { mesh_->transform().SetPosition({0.1f, 0, 0}); }},
        {"a mesh turns", [&] { mesh_->transform().SetEulerAngles({0, 30, 0}); }},
        {"a shared material's colour", [&] { mesh_->sharedMaterial()->SetColor({0, 0, 1, 1}); }},
        {"a material's float", [&] { mesh_->sharedMaterial()->SetFloat("_Smoothness", 0.9f); }},
        {"a mesh is rebuilt", [&] { mesh_->mesh()->RecalculateNormals(); }},
        {"a mesh is hidden", [&] { mesh_->gameObject().SetActive(false); }},
        {"the background's colour", [&] { background_->material()->SetColor(Material::kTopColor, {1, 0, 1, 1}); }},
        {"a sprite's colour", [&] { sprite_->SetColor({1, 1, 0, 0.5f}); }},
        {"a sprite's size", [&] { sprite_->SetSize({3, 1}); }},
        {"an interface image's colour", [&] { image_->SetColor({0, 0, 0, 1}); }},
        {"an interface element moves", [&] { UI::RectTransform::Of(image_->gameObject()).SetAnchoredPosition({5, 0}); }},
        {"the camera moves", [&] { Camera::main()->transform().SetPosition({0, 0.5f, -5}); }},
        {"the clear colour", [&] { renderer_->lighting().clearColor = {0.3f, 0, 0, 1}; }},
        {"the target is exposed", [&] { renderer_->Invalidate(); }},
        {"the frame's size", [&] { Resize(120, 144); }},
    };
    ASSERT_TRUE(Drawn()) << "the first frame";
    for (const Case& c : cases) {
        EXPECT_FALSE(Drawn()) << "before: " << c.what;
        c.change();
        EXPECT_TRUE(Drawn()) << c.what;
        EXPECT_FALSE(Drawn()) << "after: " << c.what;
    }
}

TEST_F(RedrawTest, AColourChangeBelowOneStepOfEightBitsDrawsNothing) {
    ASSERT_TRUE(Drawn());
    sprite_->SetColor({1, 0, 0, 0.5f + 0.4f / 255.0f});
    EXPECT_FALSE(Drawn());
    sprite_->SetColor({1, 0, 0, 0.5f + 1.0f / 255.0f});
    EXPECT_TRUE(Drawn());
}

TEST_F(RedrawTest, RunningParticlesDrawEveryFrameAndAnUnsignedOverlayAlways) {
    ParticleSystem* particles = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    particles->Emit(20);
    ASSERT_TRUE(Drawn());
    EXPECT_FALSE(Drawn());
    world_.Frame(1.0f / 60);
    EXPECT_TRUE(Drawn()) << "the particles moved";

    int overlayRuns = 0;
    renderer_->AddOverlayPass([&](Renderer&, const Renderer::FrameContext&) { ++overlayRuns; });
    particles->Clear();
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(overlayRuns, 2);
}

TEST_F(RedrawTest, RenderMainAlwaysDrawsAndCountsItsFrames) {
    const std::uint64_t before = renderer_->framesDrawn();
    target_->Bind();
    renderer_->RenderMain(width_, height_);
    renderer_->RenderMain(width_, height_);
    EXPECT_EQ(renderer_->framesDrawn(), before + 2);
    EXPECT_FALSE(Drawn()) << "the same frame as the last drawn";
}

// Drawn apart from its background and finished by DrawBackgroundBehind, a
// frame shows what it shows drawn whole: over the background, under opaque
// meshes (whatever their colour's alpha), alpha-blended sprites and
// interface, particles and a mask's stencil, to an 8-bit step or so; with
// additive glows, clipped at white alike.
TEST_F(RedrawTest, ABackgroundDrawnApartFinishesAsTheWholeFrame) {
    width_ = 120;
    target_ = std::make_unique<OffscreenTarget>(width_, height_, 1);
    OffscreenTarget scene(width_, height_, 1), finished(width_, height_, 1, false);
    mesh_->sharedMaterial()->SetColor({0, 1, 0, 0.3f});  // opaque all the same
    sprite_->SetSize({2, 1});
    sprite_->transform().SetPosition({0.5f, 0.5f, -2.0f});
    image_->SetColor({0, 0, 1, 0.4f});
    UI::RectTransform::Of(image_->gameObject()).SetSizeDelta({60, 40});
    image_->gameObject().AddComponent<UI::Mask>();
    GameObject* inside = GameObject::Create("Inside");
    inside->transform().SetParent(&image_->gameObject().transform(), false);
    inside->AddComponent<UI::Image>()->SetColor({1, 1, 0, 0.6f});
    UI::RectTransform::Of(*inside).SetSizeDelta({100, 20});
    ParticleSystem* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->settings().startColor = {1.0f, 0.6f, 0.2f, 0.7f};
    sparks->Emit(30);
    world_.Frame(0.2f);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the scene as it stands", [] {}},
        {"new background colours", [&] {
             background_->material()->SetColor(Material::kTopColor, {0.9f, 0.2f, 0.4f, 1});
             background_->material()->SetColor(Material::kBottomColor, {0.1f, 0.5f, 0.9f, 1});
         }},
        {"glowing sparks", [&] { sparks->settings().blend = BlendMode::Additive; }},
        {"no background", [&] { background_->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        c.change();
        const Image whole = Draw();
        renderer_->SetBackgroundApart(true);
        scene.Bind();
        renderer_->RenderMain(width_, height_);
        finished.Bind();
        renderer_->DrawBackgroundBehind(scene);
        const Image apart = finished.ReadPixels();
        renderer_->SetBackgroundApart(false);
        KeepFrame(std::string("background_apart_") + c.what, apart);
        // Each translucent layer rounds its colour and its share to 8 bits.
        const PixelDifference d = Difference(whole, apart);
        EXPECT_LE(d.largest, 3) << c.what;
        EXPECT_LE(d.beyondOne, 0.01) << c.what;
    }
}

}  // namespace
}  // namespace Engine
