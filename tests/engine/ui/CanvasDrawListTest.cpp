#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/CanvasPass.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

bool SameQuad(const DrawList::Quad& a, const DrawList::Quad& b) {
    for (int i = 0; i < 4; ++i)
        if (a.corners[i].position != b.corners[i].position || a.corners[i].uv != b.corners[i].uv) return false;
    return a.texture == b.texture && a.color == b.color && a.stencil == b.stencil;
}

std::shared_ptr<Sprite> PlainSprite(glm::vec4 color) {
    return Sprite::Create(Texture::FromFunction(4, 4, [color](glm::vec2) { return color; }));
}

// A canvas keeps its draw list while nothing it draws changes: each kind of
// change fills it again once, and the list it keeps is the one a fill from
// scratch would give; a canvas nothing touched fills nothing.
class CanvasDrawListTest : public UiFixture {
protected:
    // canvas
    // ├── panel (an image, a canvas group)
    // │   ├── label (a text showing a message)
    // │   ├── badge (an image with a sprite)
    // │   └── bar (a filled image)
    // ├── window (an image and its mask)
    // │   └── inside (an image with a material of its own)
    // └── holder (no rectangle of its own)
    //     └── cell (an image)
    // other canvas
    // └── lone (an image)
    void SetUp() override {
        world.messages().SetTable("en", {{"score", "Score {0}"}});
        world.messages().SetTable("de", {{"score", "Punkte {0}"}});
        canvas = &MakeCanvas();
        panel = &Element("panel", *canvas, {0.5f, 0.5f}, {0, 200}, {600, 400});
        panelImage = &ImageOn(*panel, {0.2f, 0.3f, 0.4f, 1});
        group = panel->gameObject().AddComponent<CanvasGroup>();
        label = Element("label", *panel, {0.5f, 1}, {0, -20}, {500, 80}).gameObject().AddComponent<Text>();
        label->SetFontSize(40);
        label->SetMessage("score", {"12"});
        badge = &ImageOn(Element("badge", *panel, {1, 1}, {-10, -10}, {60, 60}));
        badge->SetSprite(PlainSprite({1, 0, 0, 1}));
        bar = &ImageOn(Element("bar", *panel, {0.5f, 0}, {0, 20}, {400, 30}), {0, 1, 0, 1});
        bar->SetType(Image::Type::Filled);
        bar->SetFillAmount(0.75f);
        RectTransform& window = Element("window", *canvas, {0.5f, 0.5f}, {0, -300}, {300, 300});
        windowImage = &ImageOn(window, {1, 1, 1, 0.5f});
        mask = window.gameObject().AddComponent<Mask>();
        inside = &ImageOn(Element("inside", window, {0.5f, 0.5f}, {40, 40}, {300, 300}), {0, 0, 1, 1});
        insideMaterial = std::make_shared<Material>(*Graphic::DefaultMaterial());
        inside->SetMaterial(insideMaterial);
        holder = GameObject::Create("holder", &canvas->transform());
        holder->transform().SetLocalPosition({-200, 0, 0});
        GameObject* cellObject = GameObject::Create("cell", &holder->transform());
        RectTransform::Of(*cellObject).SetSizeDelta({80, 80});
        cell = cellObject->AddComponent<Image>();
        other = &MakeCanvas("other", 1);
        lone = &ImageOn(Element("lone", *other, {0, 0}, {10, 10}, {50, 50}), {1, 0, 1, 1});
    }

    // Runs a frame and signs it as the renderer would.
    std::uint64_t Frame() {
        world.Frame(1.0f / 60);
        FrameSignature signature;
        pass.Sign(signature);
        return signature.value();
    }

    // Whether the kept list is the one a fill from scratch gives (which
    // counts as a fill of its own).
    static bool KeptIsFresh(Canvas& c) {
        const std::vector<DrawList::Quad> kept = c.drawList().quads();
        const std::vector<DrawList::Quad>& fresh = c.BuildDrawList().quads();
        if (kept.size() != fresh.size()) return false;
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (!SameQuad(kept[i], fresh[i])) return false;
        return true;
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    Image* panelImage = nullptr;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
    Image* badge = nullptr;
    Image* bar = nullptr;
    Image* windowImage = nullptr;
    Mask* mask = nullptr;
    Image* inside = nullptr;
    std::shared_ptr<Material> insideMaterial;
    GameObject* holder = nullptr;
    Image* cell = nullptr;
    Canvas* other = nullptr;
    Image* lone = nullptr;
    CanvasPass pass;
};

// What a change reaches: the canvas it is in, or every canvas (the layout's
// inputs are counted World-wide, so a change there lays out and fills every
// canvas again, as does a new screen size).
enum class Reach { OwnCanvas, EveryCanvas };

struct Change {
    const char* what;
    std::function<void()> change;
    Reach reach = Reach::OwnCanvas;
};

TEST_F(CanvasDrawListTest, EachChangeFillsWhatItReachesOnceAndKeepsNothingStale) {
    const Change cases[] = {
        {"a text's string", [&] { label->SetText("Game over"); }},
        {"a text's message argument", [&] { label->SetMessage("score", {"13"}); }},
        {"a text's colour", [&] { label->SetColor({1, 0, 0, 1}); }},
        {"a text's size", [&] { label->SetFontSize(30); }},
        {"a text's alignment", [&] { label->SetAlignment(TextAnchor::MiddleCenter); }},
        {"the language", [&] {
             world.messages().SetLanguage("de");
             Text::RelocalizeAll();
         }},
        {"an image's colour", [&] { panelImage->SetColor({0.5f, 0.3f, 0.4f, 1}); }},
        {"an image's tint", [&] { panelImage->SetTint({0.8f, 0.8f, 0.8f, 1}); }},
        {"an image's sprite", [&] { badge->SetSprite(PlainSprite({0, 1, 1, 1})); }},
        {"an image's sprite taken away", [&] { badge->SetSprite(nullptr); }},
        {"an image's fill", [&] { bar->SetFillAmount(0.5f); }},
        {"an image's fill method", [&] { bar->SetFillMethod(FillMethod::Radial360); }},
        {"an image's fill origin", [&] { bar->SetFillOrigin(FillOrigin::Top); }},
        {"an image's fill direction", [&] { bar->SetFillClockwise(false); }},
        {"an image no longer filled", [&] { bar->SetType(Image::Type::Simple); }},
        {"a graphic switched off", [&] { badge->SetEnabled(false); }},
        {"and on again", [&] { badge->SetEnabled(true); }},
        {"a canvas group's alpha", [&] { group->SetAlpha(0.5f); }},
        {"a canvas group switched off", [&] { group->SetEnabled(false); }},
        {"a mask's graphic hidden", [&] { mask->SetShowMaskGraphic(false); }},
        {"a mask switched off", [&] { mask->SetEnabled(false); }},
        {"a material's stencil test", [&] {
             insideMaterial->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
         }},
        {"another material", [&] { inside->SetMaterial(std::make_shared<Material>(*Graphic::DefaultMaterial())); }},
        {"an element hidden", [&] { badge->gameObject().SetActive(false); }, Reach::EveryCanvas},
        {"and shown again", [&] { badge->gameObject().SetActive(true); }, Reach::EveryCanvas},
        {"siblings in another order", [&] { badge->transform().SetAsFirstSibling(); }, Reach::EveryCanvas},
        {"an element moves", [&] { panel->SetAnchoredPosition({30, 200}); }, Reach::EveryCanvas},
        {"an element grows", [&] { panel->SetSizeDelta({640, 400}); }, Reach::EveryCanvas},
        {"an element turns", [&] { badge->transform().SetLocalEulerAngles({0, 0, 20}); }, Reach::EveryCanvas},
        {"a parent without a rectangle moves", [&] { holder->transform().SetLocalPosition({-150, 0, 0}); }},
        {"and turns", [&] { holder->transform().SetLocalEulerAngles({0, 0, 30}); }},
        {"and grows", [&] { holder->transform().SetLocalScale({2, 2, 1}); }},
        {"an element added", [&] { ImageOn(Element("new", *panel, {0, 0}, {5, 5}, {20, 20})); }, Reach::EveryCanvas},
        {"an element destroyed", [&] { Destroy(&bar->gameObject()); }, Reach::EveryCanvas},
        {"a graphic destroyed", [&] { Destroy(windowImage); }, Reach::EveryCanvas},
        {"the screen's size", [&] { Screen::SetResolution(720, 1280); }, Reach::EveryCanvas},
    };
    Frame();
    for (const Change& c : cases) {
        const std::uint64_t before = Frame();
        const std::uint64_t fills = canvas->drawListBuilds(), otherFills = other->drawListBuilds();
        c.change();
        EXPECT_NE(Frame(), before) << c.what;
        EXPECT_EQ(canvas->drawListBuilds(), fills + 1) << c.what;
        EXPECT_EQ(other->drawListBuilds(), otherFills + (c.reach == Reach::EveryCanvas ? 1 : 0)) << c.what;
        EXPECT_TRUE(KeptIsFresh(*canvas)) << c.what;
        EXPECT_TRUE(KeptIsFresh(*other)) << c.what;
    }
}

TEST_F(CanvasDrawListTest, AStillInterfaceFillsNothingAndSignsTheSame) {
    const std::uint64_t first = Frame();
    const std::uint64_t fills = canvas->drawListBuilds(), otherFills = other->drawListBuilds();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Frame(), first) << "frame " << i;
    EXPECT_EQ(canvas->drawListBuilds(), fills);
    EXPECT_EQ(other->drawListBuilds(), otherFills);
}

// Setting what is already there changes nothing drawn.
TEST_F(CanvasDrawListTest, SettingTheSameValuesFillsNothing) {
    Frame();
    const std::uint64_t fills = canvas->drawListBuilds();
    label->SetText(label->text());
    label->SetFontSize(label->fontSize());
    panelImage->SetColor(panelImage->color());
    badge->SetSprite(badge->sprite());
    bar->SetFillAmount(bar->fillAmount());
    group->SetAlpha(group->alpha());
    mask->SetShowMaskGraphic(mask->showMaskGraphic());
    Frame();
    EXPECT_EQ(canvas->drawListBuilds(), fills);
}

// While one canvas changes every frame, the other keeps its lis
TEST_F(CanvasDrawListTest, ACanvasChangingEveryFrameLeavesTheOtherAlone) {
    Frame();
    const std::uint64_t otherFills = other->drawListBuilds();
    std::uint64_t last = Frame();
    for (int i = 1; i <= 10; ++i) {
        group->SetAlpha(1.0f - 0.05f * static_cast<float>(i));
        const std::uint64_t now = Frame();
        EXPECT_NE(now, last) << "frame " << i;
        last = now;
        EXPECT_TRUE(KeptIsFresh(*canvas));
    }
    EXPECT_EQ(other->drawListBuilds(), otherFills);
}

// The pixels of a texture a quad uses are part of what it draws: changing
// them signs differently, though the list itself stands.
TEST_F(CanvasDrawListTest, ATexturesNewPixelsSignAnewWithoutAFill) {
    const std::uint64_t before = Frame();
    const std::uint64_t fills = canvas->drawListBuilds();
    Texture& texture = *badge->sprite()->texture();
    texture.SetPixel(0, 0, {0, 0, 0, 1});
    texture.Apply();
    const std::uint64_t after = Frame();
    EXPECT_NE(after, before);
    EXPECT_EQ(canvas->drawListBuilds(), fills);
    EXPECT_EQ(Frame(), after);
}

// Live particles move every frame; once they are gone the canvas is still.
TEST_F(CanvasDrawListTest, ParticlesFillEveryFrameWhileAlive) {
    auto* sparks = Element("sparks", *canvas).gameObject().AddComponent<UiParticleEmitter>();
    UiParticleEmitter::Settings settings;
    settings.lifetime = {0.1f, 0.1f};
    settings.gravity = {0, 0};
    sparks->SetSettings(settings);
    std::uint64_t last = Frame();
    sparks->Play();
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t now = Frame();
        EXPECT_NE(now, last) << "frame " << i;
        EXPECT_TRUE(KeptIsFresh(*canvas)) << "frame " << i;
        last = now;
    }
    for (int i = 0; i < 10 && sparks->IsAlive(); ++i) Frame();
    ASSERT_FALSE(sparks->IsAlive());
    Frame();
    const std::uint64_t fills = canvas->drawListBuilds();
    Frame();
    EXPECT_EQ(canvas->drawListBuilds(), fills);
    EXPECT_TRUE(KeptIsFresh(*canvas));
}

}  // namespace
}  // namespace Engine::UI
