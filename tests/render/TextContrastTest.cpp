/*
 * Walks the game through its screens and checks at each stop that the texts stand out from their
 * background. Measure picks the texts that are on view, captures the frame with and without them,
 * and turns the strongest pixel difference of each into a contrast ratio, which ExpectReadable
 * holds against the needed one. The stops depend on one another: each click or wait starts from
 * the screen the last one left.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNodeVisitor.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/render/GameScreenFixture.h"

namespace TwirlTests {
namespace {

// Relative luminance of an sRGB colour, as the contrast ratio defines it.
float RelativeLuminance(const glm::vec4& c) {
    // The curve is a straight line near black and a power above it: 0.04 gives about 0.0031, 0.5
    // gives about 0.214. Alpha plays no part.
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The order of the arguments does not matter, since the lighter one goes on top. Adding 0.05 keeps
// the divisor above zero: white on black gives 1.05 / 0.05 = 21, and equal colours give 1.
float ContrastRatio(const glm::vec4& a, const glm::vec4& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Titles of at least this size (canvas units) need 3:1, every other text 4.5:1.
constexpr float kLargeTitle = 72.0f;

struct Reading {
    std::string name;
    std::string text;
    float ratio = 0.0f;
    float needed = 0.0f;
};

// Every text of the game's canvases on this screen, measured on the drawn
// pixels: the frame with the texts and the same frame without them. At the
// glyph pixel that the text changes most, the text's colour meets what is
// behind it there.
class TextContrastTest : public GameScreenFixture {
protected:
    std::vector<Reading> Measure(const std::string& screen) {
        // Draw order and alpha of every object shown, to leave out texts
        // that are faded out or lie under a later panel (a dimmed level
        // behind the settings is not there to be read).
        struct Order : Engine::UI::UiNodeVisitor {
            // The index runs on across all canvases in the order of the walk, so a higher one
            // means drawn later.
            void Visit(const Engine::UI::UiNode& node) override { seen[node.object] = {index++, node.alpha}; }
            std::map<const Engine::GameObject*, std::pair<int, float>> seen;
            int index = 0;
        } order;
        std::vector<Engine::UI::Canvas*> canvases;
        Engine::UI::Canvas::ActiveCanvases(canvases);
        for (Engine::UI::Canvas* canvas : canvases) canvas->Walk(order);
        std::vector<Engine::UI::Text*> texts;
        for (Engine::UI::Canvas* canvas : canvases)
            for (Engine::UI::Text* text : canvas->gameObject().GetComponentsInChildren<Engine::UI::Text>()) {
                const auto it = order.seen.find(&text->gameObject());
                if (!text->isActiveAndEnabled() || text->text().empty() || it == order.seen.end() ||
                    it->second.second < 0.5f || text->gameObject().name().find("Shadow") != std::string::npos)
                    continue;
                // One ray through the middle of the text decides whether something covers it. A
                // hit counts as a cover only if it was walked later than the text and does not
                // belong to the text's own children; no hit, or a hit outside the walk, leaves the
                // text in.
                const Engine::UI::Rect r = text->rectTransform().screenRect();
                const Engine::GameObject* hit =
                    Engine::UI::UiRaycaster::Instance().RaycastPointer({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
                const auto above = hit ? order.seen.find(hit) : order.seen.end();
                if (above != order.seen.end() && above->second.first > it->second.first &&
                    !hit->transform().IsChildOf(text->transform()))
                    continue;
                texts.push_back(text);
            }
        const Engine::Image with = Capture("contrast_" + screen);
        // All listed texts go together, so two that overlap are both gone from the bare frame.
        // Each was enabled when it was listed, so enabling them afterwards restores the screen.
        for (Engine::UI::Text* text : texts) text->SetEnabled(false);
        const Engine::Image without = Capture("contrast_" + screen + "_bare");
        for (Engine::UI::Text* text : texts) text->SetEnabled(true);

        std::vector<Reading> readings;
        for (Engine::UI::Text* text : texts) {
            const Engine::UI::Rect r = text->rectTransform().screenRect();
            float most = 0.0f;
            Reading reading{text->gameObject().name(), text->text(), 0.0f,
                            text->fontSize() >= kLargeTitle ? 3.0f : 4.5f};
            // The rectangle is cut to the screen, so a text partly outside is measured on the part
            // that shows and At is not asked for a pixel beyond the edge.
            for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(Engine::Screen::height(), static_cast<int>(r.y + r.height)); ++y)
                for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(Engine::Screen::width(), static_cast<int>(r.x + r.width)); ++x) {
                    const glm::vec4 a = with.At(x, y), b = without.At(x, y);
                    // The small colour term, at most about 0.017, lets a text of the same
                    // luminance as its background still register as a change; its ratio is then 1
                    // and it fails instead of being dropped.
                    const float change = std::abs(RelativeLuminance(a) - RelativeLuminance(b)) +
                                         glm::length(glm::vec3(a) - glm::vec3(b)) * 0.01f;
                    if (change > most) {
                        most = change;
                        reading.ratio = ContrastRatio(a, b);
                    }
                }
            if (most > 0.0f) readings.push_back(reading);  // else nothing of it shows
        }
        return readings;
    }

    void ExpectReadable(const std::string& screen) {
        const std::vector<Reading> readings = Measure(screen);
        // Without this a screen with no measurable text would pass, as the loop would have nothing
        // to check.
        EXPECT_FALSE(readings.empty()) << screen << " shows no text";
        for (const Reading& r : readings)
            EXPECT_GE(r.ratio, r.needed) << screen << ": " << r.name << " \"" << r.text << "\" measures " << r.ratio
                                         << ":1";
    }
};

TEST_F(TextContrastTest, EveryTextOfEveryScreenStandsOutFromWhatIsBehindIt) {
    Boot(AssetsWithFirstLevel(R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 1, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 } ],
  "BoardStartInfo": [ "RYRRB", "RBYBY", "BYBRB", "YRYBR", "BBRYY" ]
})"));
    ReachMainMenu();
    ExpectReadable("main_menu");
    ASSERT_TRUE(game().Click("LevelButton"));
    game().RunFor(1.0);
    ExpectReadable("level_card");
    ASSERT_TRUE(game().Click("PlayButton"));
    // The wait is short because the loading screen has to be caught before LevelStart arrives.
    game().RunFor(0.15);
    ExpectReadable("loading");
    ASSERT_TRUE(game().RunUntilEvent("LevelStart", 1, 10.0));
    game().RunFor(1.5);
    ExpectReadable("goal_card");
    game().RunFor(2.0);
    ExpectReadable("level_hud");
    ASSERT_TRUE(game().Click("SettingsButton"));
    game().RunFor(0.6);
    ExpectReadable("settings");
    ASSERT_TRUE(game().Click("CloseButton"));
    game().RunFor(0.6);
    ASSERT_TRUE(game().TapRotateButton(7));  // the one move, and nothing matches
    ASSERT_TRUE(game().RunUntilEvent("LevelFail", 1, 3.0));
    game().RunFor(2.5);
    ExpectReadable("fail_panel");
}

TEST_F(TextContrastTest, TheWinScreensStandOutToo) {
    Boot(AssetsWithFirstLevel(kOneTurnWinLevel));
    ReachLevelStart();
    game().RunFor(3.5);
    ASSERT_TRUE(game().TapRotateButton(0));
    ASSERT_TRUE(game().RunUntilEvent("WinGameAndRewardedStart", 1, 5.0));
    game().RunFor(1.6);
    ExpectReadable("win_banner");
    ASSERT_TRUE(game().RunUntilEvent("LevelSuccess", 1, 30.0));
    game().RunFor(2.5);
    ExpectReadable("win_panel");
}

}  // namespace
}  // namespace TwirlTests
