/*
 * Drives one small interface through two renderers and compares their pixels. The window's
 * renderer redraws when something changed and keeps its target between frames; the second one
 * draws the whole frame from refilled lists and serves as the reference. A table of changes is
 * applied one after another to the same scene, and around each change the test asks whether a
 * frame was drawn. The reference is made after the partial frame has been read, so refilling the
 * lists cannot hide a stale one.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/CanvasPass.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

// The interface's kept draw lists through a window's renderer that redraws
// only the part that changed: each kind of interface change draws exactly
// the next frame, and that frame is the one a renderer drawing everything
// afresh (its lists filled from scratch) draws.
class InterfaceRedrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this override has to stop
        // by itself before it uses the renderer.
        if (IsSkipped()) return;
        CanvasPass::Install(*renderer_);
        whole_ = std::make_unique<Renderer>();
        CanvasPass::Install(*whole_);
        renderer_->SetPartialRedraw(true);
        UseSize(width_, height_);
        AddCamera({0, 0, -5});
        AddMesh("Ball", MeshBuilder::Sphere(0.6f, 12, 8), {0, 1, 0, 1}, {0, 0, 0});
        world_.messages().SetTable("en", {{"moves", "Moves"}});
        world_.messages().SetTable("de", {{"moves", "Zug"}});
        canvas_ = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
        // The reference resolution is set once, to the starting size. The later switch to 120 by
        // 144 leaves it alone, so that case also covers a canvas whose size differs from its
        // reference.
        canvas_->SetReferenceResolution({static_cast<float>(width_), static_cast<float>(height_)});
        panel_ = &Element("Panel", *canvas_, {10, 90}, {70, 40});
        panel_->gameObject().AddComponent<UI::Image>()->SetColor({0.2f, 0.2f, 0.6f, 0.8f});
        group_ = panel_->gameObject().AddComponent<UI::CanvasGroup>();
        label_ = Element("Label", *panel_, {4, 4}, {62, 32}).gameObject().AddComponent<UI::Text>();
        label_->SetFontSize(14);
        label_->SetMessage("moves");
        badge_ = Element("Badge", *canvas_, {60, 10}, {24, 24}).gameObject().AddComponent<UI::Image>();
        badge_->SetSprite(Sprite::Create(Texture::FromFunction(4, 4, [](glm::vec2) { return glm::vec4(1, 0, 0, 1); })));
        // The holder keeps a plain transform between the canvas and the cell's rectangle. The case
        // that moves a parent without a rectangle depends on this.
        holder_ = GameObject::Create("Holder", &canvas_->transform());
        GameObject* cell = GameObject::Create("Cell", &holder_->transform());
        UI::RectTransform::Of(*cell).SetSizeDelta({16, 16});
        cell->AddComponent<UI::Image>()->SetColor({1, 1, 0, 1});
    }

    // Both targets at this size, single-sampled so the partial one keeps its pixels.
    void UseSize(int width, int height) {
        width_ = width;
        height_ = height;
        Screen::SetResolution(width, height);
        // New targets hold none of the earlier pixels, so after a change of size a partial redraw
        // would leave gaps and the comparison would fail. Both are replaced together to keep their
        // dimensions equal.
        target_ = std::make_unique<OffscreenTarget>(width, height, 1);
        wholeTarget_ = std::make_unique<OffscreenTarget>(width, height, 1);
    }

    // With anchors and pivot at zero, `corner` is the offset between the parent's zero corner and
    // the element's own. The badge at {60, 10} with size {24, 24} thus spans 60 to 84 across and
    // 10 to 34 up.
    static UI::RectTransform& Element(const char* name, Component& parent, glm::vec2 corner, glm::vec2 size) {
        UI::RectTransform& rect = UI::RectTransform::Of(*GameObject::Create(name, &parent.transform()));
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return rect;
    }

    // Runs a frame; whether the window's renderer drew.
    bool FrameDrawn() {
        // The world steps first so that its changes are known when the renderer decides. The
        // target is bound even if nothing gets drawn, and then it still holds the last frame.
        world_.Frame(1.0f / 60);
        target_->Bind();
        return renderer_->RenderMainIfChanged(width_, height_);
    }

    // The same frame with every list filled afresh, drawn whole.
    Image Afresh() {
        std::vector<UI::Canvas*> canvases;
        UI::Canvas::ActiveCanvases(canvases);
        for (UI::Canvas* canvas : canvases) canvas->BuildDrawList();
        wholeTarget_->Bind();
        whole_->RenderMain(width_, height_);
        return wholeTarget_->ReadPixels();
    }

    std::unique_ptr<Renderer> whole_;
    std::unique_ptr<OffscreenTarget> wholeTarget_;
    UI::Canvas* canvas_ = nullptr;
    UI::RectTransform* panel_ = nullptr;
    UI::CanvasGroup* group_ = nullptr;
    UI::Text* label_ = nullptr;
    UI::Image* badge_ = nullptr;
    GameObject* holder_ = nullptr;
};

struct InterfaceChange {
    const char* what;
    std::function<void()> change;
};

TEST_F(InterfaceRedrawTest, EachInterfaceChangeDrawsTheNextFrameOnlyAndAsAWholeFrameWould) {
    // The cases share one scene and are not undone, so their order matters. The language changes
    // while the label still shows its message, before SetText gives it a fixed string, and the
    // cases named "and on" and "and shown" reverse the ones before them.
    const InterfaceChange cases[] = {
        {"the language", [&] {
             world_.messages().SetLanguage("de");
             UI::Text::RelocalizeAll();
         }},
        {"a text's string", [&] { label_->SetText("Go"); }},
        {"a text's colour", [&] { label_->SetColor({1, 0.5f, 0, 1}); }},
        {"an image's colour", [&] { badge_->SetColor({0.5f, 0.5f, 1, 1}); }},
        {"an image's sprite", [&] {
             badge_->SetSprite(
                 Sprite::Create(Texture::FromFunction(4, 4, [](glm::vec2 uv) { return glm::vec4(uv, 1, 1); })));
         }},
        {"the sprite's pixels", [&] {
             // No setter of the badge or the sprite is called here, so the redraw has to be
             // triggered by the texture's own change.
             badge_->sprite()->texture()->SetPixel(1, 1, {0, 0, 0, 1});
             badge_->sprite()->texture()->Apply();
         }},
        {"a graphic switched off", [&] { badge_->SetEnabled(false); }},
        {"and on", [&] { badge_->SetEnabled(true); }},
        {"an element hidden", [&] { panel_->gameObject().SetActive(false); }},
        {"and shown", [&] { panel_->gameObject().SetActive(true); }},
        {"a canvas group's alpha", [&] { group_->SetAlpha(0.4f); }},
        {"another drawing order", [&] { badge_->transform().SetAsFirstSibling(); }},
        {"the layout", [&] { panel_->SetSizeDelta({80, 44}); }},
        {"an element moves", [&] { UI::RectTransform::Of(badge_->gameObject()).SetAnchoredPosition({20, 20}); }},
        {"a parent without a rectangle moves", [&] { holder_->transform().SetLocalPosition({-20, -30, 0}); }},
        {"the window's size", [&] { UseSize(120, 144); }},
    };
    ASSERT_TRUE(FrameDrawn()) << "the first frame";
    for (const InterfaceChange& c : cases) {
        // An idle frame before the change proves that the previous case has settled, so a draw
        // afterwards can be put down to this change.
        EXPECT_FALSE(FrameDrawn()) << "before: " << c.what;
        c.change();
        EXPECT_TRUE(FrameDrawn()) << c.what;
        const Image drawn = target_->ReadPixels();
        EXPECT_EQ(drawn.pixels(), Afresh().pixels()) << c.what;
        // Afresh has refilled the draw lists in the meantime, and that must not count as a change
        // either.
        EXPECT_FALSE(FrameDrawn()) << "after: " << c.what;
    }
}

}  // namespace
}  // namespace Engine
