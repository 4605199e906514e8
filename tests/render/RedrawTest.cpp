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
#include "engine/render/OffscreenTarget.h"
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

    struct Change {
        const char* what;
        std::function<void()> change;
    };
    // Each change draws the next frame, and the frames before and after it
    // stand.
    template <std::size_t N>
    void ExpectEachDrawsOnce(const Change (&cases)[N]) {
        ASSERT_TRUE(Drawn()) << "the first frame";
        for (const Change& c : cases) {
            EXPECT_FALSE(Drawn()) << "before: " << c.what;
            c.change();
            EXPECT_TRUE(Drawn()) << c.what;
            EXPECT_FALSE(Drawn()) << "after: " << c.what;
        }
    }

    GradientBackground* background_ = nullptr;
    MeshRenderer* mesh_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
    UI::Image* image_ = nullptr;
};

TEST_F(RedrawTest, EachVisibleChangeDrawsOneFrameAndAStillSceneNone) {
    const Change cases[] = {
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
    ExpectEachDrawsOnce(cases);
}

// What a piece was signed from is kept between frames: a change that reaches
// a mesh from elsewhere (a parent, another material, another mesh) still
// draws, however often the same change comes.
TEST_F(RedrawTest, AChangeReachingAMeshFromAboveOrBesideDraws) {
    GameObject* top = GameObject::Create("Top");
    GameObject* arm = GameObject::Create("Arm", &top->transform());
    GameObject* other = GameObject::Create("Other");
    other->transform().SetPosition({-1, 0, 0});
    MeshRenderer* held = AddMesh("Held", MeshBuilder::Box({0.5f, 0.5f, 0.5f}), {1, 0, 0, 1}, {0.5f, 0, 0});
    held->transform().SetParent(&arm->transform(), true);
    // Two materials that have changed as often as each other, in other colours.
    auto spare = std::make_shared<Material>(*held->sharedMaterial());
    spare->SetColor({0, 0, 1, 1});
    held->sharedMaterial()->SetColor({1, 0, 0, 1});
    ASSERT_EQ(spare->version(), held->sharedMaterial()->version());
    const Change cases[] = {
        {"the top moves", [&] { top->transform().SetLocalPosition({0, 0.2f, 0}); }},
        {"the top moves again", [&] { top->transform().SetLocalPosition({0, 0.4f, 0}); }},
        {"the arm turns", [&] { arm->transform().SetLocalEulerAngles({0, 0, 25}); }},
        {"the top grows", [&] { top->transform().SetLocalScale({1.5f, 1.5f, 1.5f}); }},
        {"the mesh goes under another", [&] { held->transform().SetParent(&other->transform(), false); }},
        {"that other moves", [&] { other->transform().SetLocalPosition({-1, -0.3f, 0}); }},
        {"the arm moves after it left", [&] { held->transform().SetParent(&arm->transform(), false); }},
        {"another material", [&] { held->SetSharedMaterial(spare); }},
        {"its colour", [&] { spare->SetColor({0, 1, 1, 1}); }},
        {"its shader", [&] { spare->SetShader(ShaderKind::Unlit); }},
        {"a material of its own", [&] { held->material()->SetColor({1, 1, 1, 1}); }},
        {"its blend", [&] { held->material()->SetBlend(BlendMode::Alpha); }},
        {"another mesh", [&] { held->SetMesh(MeshBuilder::Sphere(0.4f, 10, 6)); }},
        {"that mesh rebuilt", [&] { held->mesh()->RecalculateNormals(); }},
    };
    ExpectEachDrawsOnce(cases);
}

// With partial redraws, where a mesh lay on screen is kept too: after the
// view changed, a move clears the place the mesh was seen at last.
TEST_F(RedrawTest, APartialRedrawAfterTheViewMovedShowsWhatAWholeFrameWould) {
    renderer_->SetPartialRedraw(true);
    target_ = std::make_unique<OffscreenTarget>(width_, height_, 1);
    Renderer whole;
    CanvasPass::Install(whole);
    OffscreenTarget wholeTarget(width_, height_, 1);
    background_->SetEnabled(false);  // a plain clear colour around the meshes
    mesh_->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    const auto expectWhole = [&](const char* what) {
        wholeTarget.Bind();
        whole.RenderMain(width_, height_);
        EXPECT_EQ(target_->ReadPixels().pixels(), wholeTarget.ReadPixels().pixels()) << what;
    };
    ASSERT_TRUE(Drawn());
    Camera::main()->transform().SetPosition({0.8f, 0.4f, -5});
    ASSERT_TRUE(Drawn());
    expectWhole("the view moved");
    mesh_->transform().SetPosition({0.8f, 0.4f, 0});  // where the first view saw it
    ASSERT_TRUE(Drawn());
    EXPECT_NE(renderer_->drawnRect(), (PixelRect{0, 0, width_, height_})) << "only the mesh's part is drawn";
    expectWhole("then the mesh moved");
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

    const Change cases[] = {
        {"the scene as it stands", [] {}},
        {"new background colours", [&] {
             background_->material()->SetColor(Material::kTopColor, {0.9f, 0.2f, 0.4f, 1});
             background_->material()->SetColor(Material::kBottomColor, {0.1f, 0.5f, 0.9f, 1});
         }},
        {"glowing sparks", [&] { sparks->settings().blend = BlendMode::Additive; }},
        {"no background", [&] { background_->gameObject().SetActive(false); }},
    };
    for (const Change& c : cases) {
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
