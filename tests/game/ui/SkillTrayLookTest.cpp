/*
 * Checks that the labels on the skill buttons stay legible in each of their three states. The
 * fixture builds the skill bar on a canvas, and Show switches one skill to a state by turning its
 * groups of objects on and off. SeenAt then blends the images of that skill at the middle of a
 * label, much as the screen would, and yields the label's final colour and the colour behind it.
 * Contrast turns the two into a ratio that has to reach 4.5.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/SkillBarBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "skills/SpecialSkill.h"
#include "tests/support/GameTexts.h"
#include "tests/support/Harness.h"

namespace TwirlTests {
namespace {

using Engine::UI::Rect;

// Relative luminance of an sRGB colour, as legibility guidelines define it.
float Luminance(const glm::vec3& c) {
    // Undoes the sRGB curve first, since the weights below hold for linear light only.
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(const glm::vec3& a, const glm::vec3& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec4 Painted(const Engine::UI::Image& image, const glm::vec2& pixel) {
    const Rect rect = image.rectTransform().screenRect();
    // Without a sprite the image is a plain rectangle in its own colour.
    if (!image.sprite()) return image.color();
    const Engine::Texture& texture = *image.sprite()->texture();
    // Maps the screen pixel to a texel: 50 pixels into a rectangle 100 wide is 0.5, which is texel
    // 32 of a texture 64 wide. The pixel has to lie inside the rectangle, which SeenAt checks
    // before it calls.
    const glm::vec2 uv = (pixel - rect.min()) / rect.size();
    const glm::ivec2 texel(uv * glm::vec2(texture.width(), texture.height()));
    return image.color() * texture.GetPixel(texel.x, texel.y);
}

// A label's colour as the player sees it at the middle of its rectangle,
// and the colour behind it there: the images under `root` blend in draw
// order, and those drawn after the label shade the label as well.
struct Seen {
    glm::vec3 label{0.0f};
    glm::vec3 backdrop{0.0f};
};

Seen SeenAt(const Engine::GameObject& root, const Engine::UI::Text& label) {
    const glm::vec2 pixel = label.rectTransform().screenRect().center();
    // Both colours start black, so a label with no image behind it is judged against black.
    Seen seen;
    bool labelDrawn = false;
    for (Engine::UI::Graphic* graphic : root.GetComponentsInChildren<Engine::UI::Graphic>()) {
        if (graphic == &label) {
            // Takes the backdrop as it stands at the label's turn; a white label with alpha 0.5
            // over black becomes mid grey.
            seen.label = glm::mix(seen.backdrop, glm::vec3(label.color()), label.color().a);
            labelDrawn = true;
        }
        const auto* image = dynamic_cast<Engine::UI::Image*>(graphic);
        if (!image || !image->rectTransform().screenRect().Contains(pixel)) continue;
        const glm::vec4 paint = Painted(*image, pixel);
        seen.backdrop = glm::mix(seen.backdrop, glm::vec3(paint), paint.a);
        // An image drawn later covers the label too. If it is opaque, label and backdrop end up
        // equal, the contrast falls to 1 and the test fails.
        if (labelDrawn) seen.label = glm::mix(seen.label, glm::vec3(paint), paint.a);
    }
    return seen;
}

enum class State { Locked, ForSale, Charged };

class SkillTrayLookTest : public ::testing::Test {
protected:
    SkillTrayLookTest() {
        Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
        TwirlTests::UseGameTexts(harness.world());
        harness.world().BeginConstruction();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        bar = SkillBarBuilder::Build(*canvas, SkillBarBuilder::DefaultSkills());
        harness.world().EndConstruction();
    }

    static void Show(SpecialSkill& skill, State state) {
        skill.LockObjects->SetActive(state == State::Locked);
        // ForSale and Charged share the unlocked group and differ only in which of the two groups
        // below is on; Locked turns both off.
        skill.UnlockObjects->SetActive(state != State::Locked);
        skill.SellObjects->SetActive(state == State::ForSale);
        skill.AmauntObjects->SetActive(state == State::Charged);
        // SeenAt reads screen rectangles, so the canvases are brought up to date after the switch.
        Engine::UI::Canvas::ForceUpdateCanvases();
    }

    Engine::Harness harness;
    SkillBarBuilder::SkillBar bar;
};

TEST_F(SkillTrayLookTest, EveryLabelReadsOnWhatItIsDrawnOverInEveryState) {
    const std::string names[] = {"BOMB", "ROCKET"};
    // The names above are indexed by skill, so the bar must hold exactly these two, in this order.
    ASSERT_EQ(bar.skills.size(), 2u);
    for (std::size_t i = 0; i < bar.skills.size(); ++i)
        for (const State state : {State::Locked, State::ForSale, State::Charged}) {
            SpecialSkill& skill = *bar.skills[i];
            SCOPED_TRACE(names[i] + " in state " + std::to_string(static_cast<int>(state)));
            Show(skill, state);
            bool named = false;
            for (const Engine::UI::Text* label : skill.gameObject().GetComponentsInChildren<Engine::UI::Text>()) {
                SCOPED_TRACE(label->text());
                named = named || label->text() == names[i];
                const Seen seen = SeenAt(skill.gameObject(), *label);
                // The usual bar for body text.
                EXPECT_GE(Contrast(seen.label, seen.backdrop), 4.5f);
            }
            EXPECT_TRUE(named) << "the skill's name shows";
        }
}

}  // namespace
}  // namespace TwirlTests
