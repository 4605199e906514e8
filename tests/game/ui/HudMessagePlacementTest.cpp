/*
 * Plays the real game up to level 1 and checks where its pop-up messages appear. Each message is
 * opened through its event on the game's own bus, given time to fade in, and then measured: it has
 * to lie within one of the HUD's bands, have no later graphic over it and be wide enough for its
 * words. The helpers work out draw order, overlap and text width from the live canvases and fonts.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardCameraFraming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"
#include "framework/events/PoolIDArgs.h"
#include "framework/events/StringArgs.h"
#include "tests/support/GameRig.h"

namespace TwirlTests {
namespace {

using Engine::UI::Rect;
using Zu::Managers::Events::EventTypes;

// Strict comparisons, so rectangles that only share an edge do not overlap: one from 0 to 10 and
// one starting at 10 fail 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The ancestor itself counts as under it, so a graphic on the panel's own object belongs to the
// panel.
bool IsUnder(const Engine::Transform* t, const Engine::Transform& ancestor) {
    for (; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

// Names of the active graphics drawn after `panel` (later in its canvas or
// in a canvas drawn later) whose rectangles reach into its rectangle.
std::vector<std::string> DrawnOver(const Engine::GameObject& panel) {
    // Screen rectangles rather than canvas ones, because graphics from different canvases are
    // compared with it.
    const Rect area = panel.GetComponent<Engine::UI::RectTransform>()->screenRect();
    std::vector<Engine::UI::Canvas*> canvases;
    Engine::UI::Canvas::ActiveCanvases(canvases);
    std::vector<std::string> over;
    // Turns true at the panel's first graphic; what the walk met earlier is drawn beneath and is
    // ignored. If the walk met no graphic of the panel, the result would be empty whatever covers
    // it.
    bool passed = false;
    for (Engine::UI::Canvas* canvas : canvases)
        for (Engine::UI::Graphic* graphic : canvas->gameObject().GetComponentsInChildren<Engine::UI::Graphic>()) {
            // A nested canvas's graphics also turn up among the outer canvas's children. Taking
            // each graphic only with its nearest canvas keeps it at its own place in the draw
            // order and out of the list twice.
            if (graphic->gameObject().GetComponentInParent<Engine::UI::Canvas>() != canvas) continue;
            if (IsUnder(&graphic->transform(), panel.transform())) {
                passed = true;
            } else if (passed && Overlap(graphic->rectTransform().screenRect(), area)) {
                over.push_back(graphic->gameObject().name());
            }
        }
    return over;
}

// The width a one-line text takes at its size, from its font's advances.
float TextWidth(Engine::UI::Text& text) {
    const Engine::UI::Font& font = *text.font();
    float width = 0.0f;
    // Takes each byte as one character, which holds for ASCII texts. The sum is in the font's
    // baked size and is scaled afterwards: at half the baked size, the width is half the sum.
    for (const char c : text.text()) width += font.GlyphOf(static_cast<char32_t>(c)).advance;
    return width * text.fontSize() / font.bakedSize();
}

// The name of the panel's object and the event that brings it up.
struct Message {
    const char* panel;
    std::function<void(Zu::Managers::Events::EventManager&)> open;
};

// Level 1 under way, its goal card gone.
class HudMessagePlacementTest : public ::testing::Test {
protected:
    // Waits for the menu's load before pressing play, then for level 1 to start. A failed assert
    // here ends the setup, and the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
        game.RunFor(1.5);
        ASSERT_TRUE(game.PlayFromMainMenu());
        ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
        game.RunFor(3.5);
    }

    GameRig game;
};

TEST_F(HudMessagePlacementTest, TheMessagesShowClearOfTheBoardAndUnderNothing) {
    // The messages are opened one after another in the same running level, so one that is still up
    // when the next appears can count as drawn over it. Each opener's arguments live only as long
    // as its InvokeEvent call.
    const Message messages[] = {
        {"InfoText",
         [](auto& bus) {
             Zu::Managers::Events::StringArgs args("NO MONEY");
             bus.InvokeEvent(EventTypes::InfoTextOpen, &args);
         }},
        {"WinGameInfoPanel",
         [](auto& bus) {
             Zu::Managers::Events::FloatArgs args(2.0f);
             bus.InvokeEvent(EventTypes::WinGameInfoPanelOpen, &args);
         }},
        {"SkillActived",
         [](auto& bus) {
             Zu::Managers::Events::PoolIDArgs args(PoolID::BombCandy);
             bus.InvokeEvent(EventTypes::SpecialCandySkillActived, &args);
         }},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.panel);
        m.open(*Zu::Managers::MainManager::Instance()->EventManager());
        // Time for the fade to finish, as the alpha is expected to be exactly 1.
        game.RunFor(0.5);
        Engine::GameObject* panel = Engine::FindGameObject(m.panel);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy());
        if (const auto* group = panel->GetComponent<Engine::UI::CanvasGroup>()) {
            EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        }

        // The board is framed between the HUD's bands, on every portrait screen.
        const Engine::UI::Canvas& canvas = *panel->GetComponentInParent<Engine::UI::Canvas>();
        // y grows upwards from the canvas's lower edge. The top band is tested with the panel's
        // lower edge and the bottom band with its upper edge, so a panel only partly inside a band
        // fails.
        const Rect rect = panel->GetComponent<Engine::UI::RectTransform>()->canvasRect();
        const bool inTopBand = rect.y >= canvas.size().y - BoardCameraFraming::kHudTop;
        const bool inBottomBand = rect.y + rect.height <= BoardCameraFraming::kHudBottom;
        EXPECT_TRUE(inTopBand || inBottomBand) << "from " << rect.y << " to " << rect.y + rect.height;

        const std::vector<std::string> over = DrawnOver(*panel);
        EXPECT_TRUE(over.empty()) << "drawn over it: " << ::testing::PrintToString(over);
        // Its words fit inside it.
        for (Engine::UI::Text* text : panel->GetComponentsInChildren<Engine::UI::Text>())
            EXPECT_LE(TextWidth(*text), rect.width) << "\"" << text->text() << "\" is wider than its panel";
    }
}

}  // namespace
}  // namespace TwirlTests
