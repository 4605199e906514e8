/*
 * Plays the game from the main menu through a lost and a won level in four languages and measures
 * the text on each screen it stops at. A screen is captured once, then drawn again with one text
 * at a time made transparent; the pixels that differ are that text's ink. The ink is compared with
 * the text's rectangle, with its glyphs and with the ink of the other texts. This relies on the
 * game standing still between the capture and the redraws. A separate test measures kerning in
 * rendered pixels without starting the game.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/StringArgs.h"
#include "tests/render/GameScreenFixture.h"
#include "tests/render/RenderFixture.h"

namespace TwirlTests {
namespace {

// The flow's level: two moves; button 7 makes nothing, button 0 lines up
// the four reds of the only task.
constexpr const char* kTwoMoveLevel = R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 2, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 } ],
  "BoardStartInfo": [ "RYRRB", "RBYBY", "BYBRB", "YRYBR", "BBRYY" ]
})";
// Turning the board's first two-by-two block, RY over RB, into RR over BY makes the first row
// RRRRB. That meets the TargetCount of 4 with one of the two moves.
constexpr int kWinningButton = 0;
constexpr int kIdleButton = 7;

// A pixel belongs to a text when hiding the text changes it this much.
constexpr float kChanged = 0.06f;
// Glyph edges may bleed this far past the rectangle (smoothing, rounding).
constexpr int kBleed = 2;
// Two texts whose inks share more pixels than this overlap.
constexpr int kTouching = 2;

// One text as it stands in a captured frame. Box and spans are in frame pixels, and the box's x1
// and y1 are exclusive.
struct ShownText {
    Engine::UI::Text* text = nullptr;
    std::string name;
    PixelRect box;
    std::vector<glm::vec2> glyphSpans;  // each glyph's left and right on screen
    std::vector<int> pixels;  // y * width + x, sorted
};

bool Visible(Engine::UI::Text& text) {
    if (!text.gameObject().activeInHierarchy() || !text.enabled() || text.text().empty()) return false;
    // The text's own alpha is multiplied by that of every canvas group above it. A colour alpha of
    // 0.5 under groups of 0.4 and 0.2 gives 0.04, which counts as not visible.
    float alpha = text.color().a;
    for (Engine::Transform* t = &text.transform(); t; t = t->parent())
        if (auto* group = t->gameObject().GetComponent<Engine::UI::CanvasGroup>()) alpha *= group->alpha();
    return alpha > 0.05f;
}

bool Under(Engine::GameObject& object, const std::string& root) {
    // The walk starts at the object itself, so a text whose own name is `root` is included.
    for (Engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().name() == root) return true;
    return false;
}

// Draws the frame now without keeping it.
class FrameFixture : public GameScreenFixture {
protected:
    // The world is not stepped, so two calls in a row show the same moment and differ only by what
    // the caller changed in between.
    Engine::Image Draw() {
        target_->Bind();
        renderer_->RenderMain(Engine::Screen::width(), Engine::Screen::height());
        return target_->ReadPixels();
    }
};

// Every screen of the game in every language: each text's ink, found by
// hiding it and seeing what changes, stays inside its rectangle and clear
// of every other text. The frames are kept (TWIRL_RENDER_OUTPUT) as
// "<language>_<screen>.png".
class LanguageScreensTest : public FrameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void Start() {
        Boot(AssetsWithFirstLevel(kTwoMoveLevel));
        // The language is stored after booting but before the menu is reached. The assertion below
        // confirms that the game took it up; otherwise the screens would be checked in another
        // language.
        game().harness().store().SetString("Language", GetParam());
        ReachMainMenu();
        ASSERT_EQ(game().harness().world().messages().language(), GetParam());
    }

    // The visible texts under `root` (all when empty) with their inks.
    std::vector<ShownText> Inks(const Engine::Image& frame, const std::string& root) {
        // `frame` must show the current state with all texts visible. A game step since its
        // capture would make moving things count as ink. The cost is one extra draw for each
        // visible text.
        std::vector<ShownText> shown;
        for (Engine::UI::Text* text : Engine::FindObjectsOfType<Engine::UI::Text>()) {
            if (!Visible(*text) || (!root.empty() && !Under(text->gameObject(), root))) continue;
            ShownText entry;
            entry.text = text;
            entry.name = text->gameObject().name() + " \"" + text->text() + "\"";
            Engine::UI::Canvas::ForceUpdateCanvases();
            glm::vec3 corners[4];
            text->rectTransform().GetWorldCorners(corners);
            // Taking the minimum and maximum over all four corners makes the result independent of
            // the order in which they are returned.
            glm::vec2 low(corners[0]), high(corners[0]);
            for (const glm::vec3& c : corners) {
                low = glm::min(low, glm::vec2(c));
                high = glm::max(high, glm::vec2(c));
            }
            // Rounding outwards keeps partly covered pixels inside: an extent of 10.3 to 50.2
            // becomes 10 to 51.
            entry.box = {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
                         static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
            // Converts layout units to pixels. A rectangle 400 units wide shown on 200 pixels
            // gives 0.5, so with its left edge at pixel 100 a glyph from 40 to 60 spans 120 to
            // 130. The lower limit of 1 avoids a division by zero for a rectangle without width.
            const float scale = (high.x - low.x) / std::max(text->rectTransform().rect().width, 1.0f);
            for (const Engine::UI::TextLayout::Glyph& glyph : text->layout().glyphs())
                entry.glyphSpans.push_back(low.x + glm::vec2(glyph.box.x, glyph.box.max().x) * scale);
            const glm::vec4 color = text->color();
            // Only the alpha changes, so the text keeps its string, size and place. The colour is
            // restored right after the draw, because the next text's comparison needs this one
            // visible again.
            text->SetColor({color.r, color.g, color.b, 0.0f});
            const Engine::Image hidden = Draw();
            text->SetColor(color);
            // Scanning row by row yields ascending indices, which is the order the later
            // set_intersection requires.
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    if (Engine::ColorDistance(frame.At(x, y), hidden.At(x, y)) > kChanged)
                        entry.pixels.push_back(y * frame.width() + x);
            shown.push_back(std::move(entry));
        }
        return shown;
    }

    // A shadow repeats its text's words under it, on purpose.
    static bool Shadows(const ShownText& a, const ShownText& b) {
        // Both conditions are needed: equal words under different parents are still tested for
        // overlap.
        return a.text->text() == b.text->text() && a.text->transform().parent() == b.text->transform().parent();
    }

    // Call this when the screen has come to rest. A failed assertion in here ends this check but
    // not the calling test, which goes on to the next screen.
    void CheckScreen(const std::string& screen, const std::string& root = {}) {
        SCOPED_TRACE(std::string(GetParam()) + " " + screen);
        const Engine::Image frame = Capture(std::string(GetParam()) + "_" + screen);
        const std::vector<ShownText> shown = Inks(frame, root);
        ASSERT_FALSE(shown.empty());
        const int width = frame.width();
        for (const ShownText& t : shown) {
            SCOPED_TRACE(t.name);
            EXPECT_GE(t.pixels.size(), 5u) << "the text does not show";
            int outside = 0;
            for (int p : t.pixels) {
                // Undoes y * width + x. With a box from 10 to 51 and a bleed of 2, columns 8 to 52
                // are accepted.
                const int x = p % width, y = p / width;
                if (x < t.box.x0 - kBleed || x >= t.box.x1 + kBleed || y < t.box.y0 - kBleed || y >= t.box.y1 + kBleed)
                    ++outside;
            }
            // Nothing covers a part of it: every glyph left some ink.
            std::vector<bool> inked(static_cast<std::size_t>(width), false);
            // Projects the ink onto the horizontal axis: a column is marked when the text left ink
            // in any row of it.
            for (int p : t.pixels) inked[static_cast<std::size_t>(p % width)] = true;
            int hidden = 0;
            for (const glm::vec2& span : t.glyphSpans) {
                bool any = false;
                // The span is clamped to the frame so that the lookup stays in range. A glyph
                // lying wholly beyond the right edge gives an empty loop and is counted as hidden.
                for (int x = std::max(0, static_cast<int>(span.x)); x <= std::min(width - 1, static_cast<int>(span.y)); ++x)
                    any = any || inked[static_cast<std::size_t>(x)];
                if (!any) ++hidden;
            }
            EXPECT_EQ(hidden, 0) << "glyphs covered by something drawn over them";
            EXPECT_EQ(outside, 0) << "pixels outside its box " << t.box.x0 << "," << t.box.y0 << " - " << t.box.x1
                                  << "," << t.box.y1;
        }
        // Starting j at i + 1 compares each pair once and never a text with itself.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (Shadows(shown[i], shown[j])) continue;
                std::vector<int> both;
                std::set_intersection(shown[i].pixels.begin(), shown[i].pixels.end(), shown[j].pixels.begin(),
                                      shown[j].pixels.end(), std::back_inserter(both));
                EXPECT_LE(static_cast<int>(both.size()), kTouching) << shown[i].name << " overlaps " << shown[j].name;
            }
    }
};

TEST_P(LanguageScreensTest, NoTextLeavesItsBoxOrOverlapsAnother) {
    Start();
    CheckScreen("main_menu");
    ASSERT_TRUE(game().Click("LevelButton"));
    game().RunFor(1.0);
    CheckScreen("level_card", "LevelCard");
    ASSERT_TRUE(game().Click("PlayButton"));
    // The loading panel has to be looked at before waiting for LevelStart, since by then it is on
    // its way out.
    game().RunFor(0.25);
    CheckScreen("loading", "LoadingPanel");
    ASSERT_TRUE(game().RunUntilEvent("LevelStart", 1, 10.0));
    game().RunFor(1.8);  // the loading screen has faded
    CheckScreen("goal_card");
    game().RunFor(2.0);  // the goal card has gone, the top and bottom panels are in
    CheckScreen("level_hud");

    // The messages popped up over the board.
    for (const char* key : {"skills.noMoney", "skills.bought", "board.stuck"}) {
        // Raising the event directly shows each message without playing up to the situation behind
        // it. The arguments live until the end of the loop body, so the pointer stays valid while
        // the message is on screen.
        Zu::Managers::Events::StringArgs message(game().harness().world().messages().Get(key));
        Zu::Managers::MainManager::Instance()->EventManager()->InvokeEvent(
            Zu::Managers::Events::EventTypes::InfoTextOpen, &message);
        game().RunFor(0.5);
        CheckScreen(std::string("message_") + key, "InfoText");
    }

    ASSERT_TRUE(game().Click("SettingsButton"));
    game().RunFor(0.6);
    CheckScreen("settings", "SettingsPanel");
    ASSERT_TRUE(game().Click("PrivacyButton"));
    game().RunFor(0.5);
    CheckScreen("privacy", "PrivacyNote");
    // The note is closed by clicking the note itself. It goes first, then the settings panel below
    // it, so that the board can be played again.
    ASSERT_TRUE(game().Click("PrivacyNote"));
    game().RunFor(0.3);
    ASSERT_TRUE(game().Click("CloseButton"));
    game().RunFor(0.8);

    // Two turns that make nothing use up the level's MoveCount of 2 with the task still open,
    // which leads to LevelFail.
    ASSERT_TRUE(game().TapRotateButton(kIdleButton));
    game().RunFor(1.0);
    ASSERT_TRUE(game().TapRotateButton(kIdleButton));
    ASSERT_TRUE(game().RunUntilEvent("LevelFail", 1, 2.0));
    game().RunFor(2.0);
    CheckScreen("fail_panel", "FailPanel");

    ASSERT_TRUE(game().Click("RestartButton"));
    // The count is 2 because the first LevelStart came before the failed attempt; asking for 1
    // would not wait for the restart.
    ASSERT_TRUE(game().RunUntilEvent("LevelStart", 2, 10.0));
    game().RunFor(1.6);
    ASSERT_TRUE(game().TapRotateButton(kWinningButton));
    // The banner opens before LevelSuccess, so it is checked between the two events.
    ASSERT_TRUE(game().RunUntilEvent("WinGameInfoPanelOpen", 1, 10.0));
    game().RunFor(0.6);
    CheckScreen("win_banner", "WinGameInfoPanel");
    ASSERT_TRUE(game().RunUntilEvent("LevelSuccess", 1, 20.0));
    game().RunFor(2.5);
    CheckScreen("win_panel", "WinPanel");

    // Every text shown had its key in this language's table.
    for (const nlohmann::json& line : game().Trace())
        EXPECT_EQ(line.dump().find("is missing in"), std::string::npos) << line.dump();
}

// Makes one test per language, with the code as its suffix. GoogleTest allows only letters, digits
// and underscores there, so a code with a hyphen would have to be converted in the lambda.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreensTest, ::testing::Values("en", "de", "tr", "ru"),
                         [](const auto& info) { return std::string(info.param); });

// Kerning on screen: "AV" is set tighter than "A V" less its space.
class KerningRenderTest : public FrameFixture {};

TEST_F(KerningRenderTest, AVIsDrawnNarrowerThanItsLettersSetApart) {
    Engine::World world;
    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    auto* object = Engine::GameObject::Create("Label", &canvas->transform());
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(*object);
    rect.SetSizeDelta({500.0f, 200.0f});
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetFont(Engine::UI::FontLoader::Bold());
    text->SetFontSize(120.0f);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // Measures from the leftmost to the rightmost bright column, both included. The starting
    // values make an empty frame come out negative instead of as a believable width.
    auto inkWidth = [&](const char* shown) {
        text->SetText(shown);
        const Engine::Image frame = Draw();
        int low = frame.width(), high = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (Engine::Luminance(frame.At(x, y)) > 0.5f) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
        return high - low + 1;
    };
    const int together = inkWidth("AV");
    const int apart = inkWidth("A V");
    // A space has no ink of its own, so its width is the difference it makes between two letters.
    // The edges of the x are the same in both strings and cancel out.
    const int space = inkWidth("x x") - inkWidth("xx");
    // Without kerning "A V" would be "AV" plus the space exactly; kerned, the
    // pair loses what the font's tables take off it.
    const Engine::UI::Font& font = *text->font();
    const float pixelsPerUnit = static_cast<float>(Engine::Screen::width()) / 1080.0f;
    // The table value is negative for a pair set tighter, hence the sign. It is scaled from the
    // baked size to 120 and then to pixels: -4 at a baked size of 48 gives 10 units, or 5 pixels
    // on a frame 540 wide.
    const float kerned =
        -font.Kerning(*font.Find(U'A'), *font.Find(U'V')) * 120.0f / font.bakedSize() * pixelsPerUnit;
    // The tolerance below is 1.5 pixels. Requiring more than 2 here ensures that text drawn
    // without kerning, with a difference near 0, cannot pass.
    ASSERT_GT(kerned, 2.0f);
    EXPECT_NEAR(static_cast<float>(apart - together - space), kerned, 1.5f)
        << "AV " << together << " px, A V " << apart << " px, space " << space << " px";
}

}  // namespace
}  // namespace TwirlTests
