#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "board/Board.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPass.h"
#include "engine/ui/Text.h"
#include "tests/render/GameScreenFixture.h"
#include "tests/render/RenderFixture.h"

namespace TwirlTests {
namespace {

using Engine::ColorDistance;
using Engine::Image;

// 8 × 8 with all seven colours and no group of four, and a box in the far
// corner that keeps button 24 (row 6, column 6) closed. Button 22 (row 6,
// column 2) lines four reds up in row 6; button 0 then lines five yellows
// up in row 0, which merge into a rocket and finish the tasks.
constexpr const char* kSevenColourLevel = R"({
  "LineMaxCount": 8, "ColumnMaxCount": 8, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 5, "ColorCount": 7, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 },
                 { "TargetCandyObjectType": "YellowCandy", "TargetCount": 5 } ],
  "BoardStartInfo": [ "YTYYYBTG", "YOPBTGOP", "PBTGOPBT", "TGOPBTGX",
                      "OPBTGOPB", "BTGOPBTG", "GRRBRGOP", "PBRGOPBQ" ]
})";
constexpr int kRedButton = 22;
constexpr int kRedRow = 6;
constexpr int kRedColumns[] = {1, 2, 3, 4};
constexpr int kYellowButton = 0;
constexpr int kBombRow = 3, kBombColumn = 7;
constexpr int kOpenButton = 23;
constexpr int kBoxedButton = 24;

// The goal panel shows for 3 s after LevelStart.
constexpr double kGoalPanelSeconds = 3.3;

constexpr int kColours = 7;
constexpr int kFirstColour = static_cast<int>(CandyObjectType::RedCandy);

// Bright, saturated pixels are candy (or effect) colour; tiles, shadows and
// highlights are not.
bool Vivid(const glm::vec4& c) { return Engine::Saturation(c) > 0.4f && std::max({c.r, c.g, c.b}) > 0.35f; }

// The palette colour nearest in hue.
int NearestColour(const glm::vec4& pixel, const std::array<glm::vec4, 7>& palette) {
    int best = 0;
    for (int i = 1; i < kColours; ++i)
        if (Engine::HueDistance(Engine::Hue(pixel), Engine::Hue(palette[static_cast<std::size_t>(i)])) <
            Engine::HueDistance(Engine::Hue(pixel), Engine::Hue(palette[static_cast<std::size_t>(best)])))
            best = i;
    return best;
}

class GameScreensTest : public GameScreenFixture {
protected:
    const std::array<glm::vec4, 7>& Palette() { return game().content().boardLook.candy.palette; }

    // A square around a node, a little smaller than a candy.
    PixelRect NodeSquare(int row, int column) const {
        const int half = (NodePixel(0, 1).x - NodePixel(0, 0).x) * 3 / 10;
        const glm::ivec2 c = NodePixel(row, column);
        return {c.x - half, c.y - half, c.x + half, c.y + half};
    }

    // How much of a node's square shows palette colour `colour`.
    float ColourShare(const Image& image, int row, int column, int colour) {
        return FractionOf(image, NodeSquare(row, column), [&](const glm::vec4& p, int, int) {
            return Vivid(p) && NearestColour(p, Palette()) == colour;
        });
    }

    // How much of a node's square is dark: the bodies of bombs and rockets
    // stand out from the white tiles and the bright candies.
    float DarkShare(const Image& image, int row, int column) const {
        return FractionOf(image, NodeSquare(row, column),
                          [](const glm::vec4& p, int, int) { return Engine::Luminance(p) < 0.3f; });
    }

    // The colour most of a node's vivid pixels have, or -1 when it shows
    // too little colour to be a candy.
    int ColourAt(const Image& image, int row, int column) {
        std::array<int, 7> votes{};
        int vivid = 0;
        const PixelRect square = NodeSquare(row, column);
        CountPixels(image, square, [&](const glm::vec4& p, int, int) {
            if (!Vivid(p)) return false;
            ++votes[static_cast<std::size_t>(NearestColour(p, Palette()))];
            return ++vivid > 0;
        });
        if (vivid < square.Area() / 10) return -1;
        int best = 0;
        for (int i = 1; i < kColours; ++i)
            if (votes[static_cast<std::size_t>(i)] > votes[static_cast<std::size_t>(best)]) best = i;
        return votes[static_cast<std::size_t>(best)] * 10 >= vivid * 6 ? best : -1;
    }

    // Red pixels in a band around the matched row but outside its candies' squares.
    int RedAroundTheRow(const Image& image) {
        const PixelRect first = NodeSquare(kRedRow, kRedColumns[0]), last = NodeSquare(kRedRow, kRedColumns[3]);
        const int margin = first.y1 - first.y0;
        const PixelRect band{first.x0 - margin / 2, first.y0 - margin / 2, last.x1 + margin / 2, first.y1 + margin / 2};
        return CountPixels(image, band, [&](const glm::vec4& p, int x, int y) {
            for (int c : kRedColumns)
                if (NodeSquare(kRedRow, c).Contains(x, y)) return false;
            return Vivid(p) && NearestColour(p, Palette()) == 0;
        });
    }

    static int ColourIndex(const Node& node) {
        return static_cast<int>(node.GetCandyObjectType()) - kFirstColour;
    }

    // Every node holding a standard candy is drawn in that candy's colour;
    // returns how many nodes were checked.
    int ExpectBoardDrawnAsItStands(const Image& image) {
        const Board& board = *game().CurrentBoard();
        int checked = 0;
        for (int r = 0; r < board.LineMaxCount; ++r)
            for (int c = 0; c < board.ColumnMaxCount; ++c) {
                const int colour = ColourIndex(*board.BoardNodes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
                if (colour < 0 || colour >= kColours) continue;
                EXPECT_EQ(ColourAt(image, r, c), colour) << "node " << r << "," << c;
                ++checked;
            }
        return checked;
    }
};

TEST_F(GameScreensTest, TheMainMenuShowsTheLevelButtonAndItsCard) {
    ReachMainMenu();
    const Image menu = Capture("main_menu");
    const HudLook::Colors& colors = game().content().menuLook.hud.colors;
    const auto button = ScreenRect("LevelButton");
    ASSERT_TRUE(button);
    EXPECT_GT(FractionOf(menu, *button, [&](const glm::vec4& p, int, int) { return Near(p, colors.levelButton); }), 0.4f);
    const glm::vec4 label = Engine::FindGameObject("LevelButton")->GetComponentInChildren<Engine::UI::Text>()->color();
    EXPECT_GT(FractionOf(menu, *button, [&](const glm::vec4& p, int, int) { return Near(p, label); }), 0.04f)
        << "the button's label";

    ASSERT_TRUE(game().Click("LevelButton"));
    game().RunFor(1.0);
    const Image card = Capture("main_menu_level_card");
    const auto play = ScreenRect("PlayButton");
    ASSERT_TRUE(play);
    EXPECT_GT(FractionOf(card, *play, [&](const glm::vec4& p, int, int) { return Near(p, colors.playButton); }), 0.4f);
}

// The menu draws no mesh: the first frame of play after it comes from a
// renderer that has drawn none yet, and must look as the same moment drawn
// again by then (and by a renderer that draws it first).
TEST_F(GameScreensTest, TheFirstFrameOfPlayAfterTheMenuLooksAsTheSameFrameDrawnAgain) {
    ReachMainMenu();
    Capture("menu_before_play");
    ReachLevelStart();
    // Until the board shows through the loading screen as it fades.
    game().RunFor(1.0);
    const Image afterMenu = Capture("play_after_menu");
    EXPECT_GT(renderer_->stats().meshes, 0);
    const Image again = Capture("play_again");
    EXPECT_EQ(Engine::Difference(afterMenu, again).largest, 0);
    renderer_ = std::make_unique<Engine::Renderer>();
    Engine::CanvasPass::Install(*renderer_);
    EXPECT_EQ(Engine::Difference(Capture("play_fresh_renderer"), again).largest, 0);
}

class SevenColourLevelTest : public GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Boot(AssetsWithFirstLevel(kSevenColourLevel));
        ReachLevelStart();
    }

    // Until the goal panel has gone and every button is open.
    void RunPastGoalPanel() { game().RunFor(kGoalPanelSeconds); }

    // Where the main camera shows rotate button `index`'s face.
    glm::ivec2 ButtonPixel(int index) {
        const RotateButton& button = *game().CurrentBoard()->RotateButtons[static_cast<std::size_t>(index)];
        const glm::vec3 p = Engine::Camera::main()->WorldToScreenPoint(button.allObjectParent->position());
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    // Steps until the bus has raised `name` `count` times, then `frames` more.
    void RunPast(const std::string& name, int count = 1, int frames = 0) {
        ASSERT_TRUE(game().RunUntilEvent(name, count, 10.0)) << name;
        game().Step(frames);
    }
};

TEST_F(SevenColourLevelTest, AClosedButtonShowsOnlyItsSocketAndAnOpenOneItsDarkFace) {
    RunPastGoalPanel();
    const Image frame = Capture("buttons_open_and_closed");
    const Board& board = *game().CurrentBoard();
    ASSERT_TRUE(board.RotateButtons[kOpenButton]->ButtonActive());
    ASSERT_FALSE(board.RotateButtons[kBoxedButton]->ButtonActive());
    const glm::ivec2 open = ButtonPixel(kOpenButton), closed = ButtonPixel(kBoxedButton);
    const glm::vec4 face = frame.At(open.x, open.y), socket = frame.At(closed.x, closed.y);
    EXPECT_GT(Engine::Luminance(socket), 0.6f) << "closed: the light socket between the tiles";
    EXPECT_LT(Engine::Luminance(face), 0.45f) << "open: the dark face";
    EXPECT_GT(Engine::Saturation(face), 0.4f);
}

TEST_F(SevenColourLevelTest, AtTheStartEveryCandyShowsItsColourAndTheHudItsMoves) {
    RunPastGoalPanel();
    const Image frame = Capture("level_start");

    const PixelRect board = BoardRect();
    EXPECT_LT(FractionOf(frame, board, [](const glm::vec4& p, int, int y) { return Near(p, BackgroundAt(y), 0.04f); }),
              0.05f)
        << "the board covers the background";

    std::array<int, 7> seen{};
    const Board& level = *game().CurrentBoard();
    for (const auto& row : level.BoardNodes)
        for (const Node* node : row)
            if (ColourIndex(*node) >= 0 && ColourIndex(*node) < kColours) ++seen[static_cast<std::size_t>(ColourIndex(*node))];
    for (int colour = 0; colour < kColours; ++colour) EXPECT_GT(seen[static_cast<std::size_t>(colour)], 0) << colour;
    EXPECT_EQ(ExpectBoardDrawnAsItStands(frame), 62);
    EXPECT_GT(DarkShare(frame, kBombRow, kBombColumn), 0.15f) << "the bomb";
    EXPECT_LT(DarkShare(frame, 0, 0), 0.02f) << "a candy";

    const auto moves = ScreenRect("MovesText");
    ASSERT_TRUE(moves);
    const auto* text = Engine::FindGameObject("MovesText")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text->text(), "5");
    EXPECT_GT(FractionOf(frame, *moves, [&](const glm::vec4& p, int, int) { return Near(p, text->color()); }), 0.03f)
        << "the moves count is drawn";
}

TEST_F(SevenColourLevelTest, AMatchExplodesAndTheColumnsCloseUp) {
    RunPastGoalPanel();
    ASSERT_TRUE(game().TapRotateButton(kRedButton));
    game().Step(10);
    Capture("chain_1_turn");

    RunPast("MatchDetected");
    const Image lined = Capture("chain_2_match");
    for (int c : kRedColumns) EXPECT_GT(ColourShare(lined, kRedRow, c, 0), 0.15f) << "red lined up at column " << c;

    RunPast("ExplosionNode", 4, 6);
    const Image burst = Capture("chain_3_explosion");
    // The burst throws red out of the candies' squares, onto the tiles around.
    const int spread = RedAroundTheRow(burst), before = RedAroundTheRow(lined);
    EXPECT_GT(spread, before + 150) << "red around the row: " << before << " lined up, " << spread << " bursting";

    RunPast("CheckAndFillBoard", 1, 13);
    Capture("chain_4_fall");
    game().Step(16);  // the new candies drop in from above the board
    Capture("chain_5_arrival");
    game().RunFor(2.0);
    const Image still = Capture("chain_6_still");
    EXPECT_EQ(ExpectBoardDrawnAsItStands(still), 62);
}

TEST_F(SevenColourLevelTest, MergingFinishesTheLevelAndTheWinPanelShows) {
    RunPastGoalPanel();
    ASSERT_TRUE(game().TapRotateButton(kRedButton));
    game().RunFor(2.5);
    ASSERT_TRUE(game().TapRotateButton(kYellowButton));
    RunPast("MatchDetected", 2, 6);
    Capture("merge_1_gather");
    RunPast("FormedSpecialCandy", 1, 30);
    const Image merged = Capture("merge_2_rocket");
    const Node& target = *game().CurrentBoard()->BoardNodes[0][0];
    ASSERT_EQ(target.GetCandyObjectType(), CandyObjectType::RocketCandy);
    EXPECT_GT(DarkShare(merged, 0, 0), 0.1f) << "the rocket where the yellows merged";
    RunPast("SpecialCandyExplosion", 1, 6);
    Capture("win_1_rocket_fires");
    RunPast("CurrencyEarned");
    const Image before = Capture("win_2_coins");
    RunPast("LevelSuccess");
    game().RunFor(2.5);
    const Image panel = Capture("win_3_panel");

    const MenuLook::Colors& colors = game().content().menuLook.colors;
    const auto card = ScreenRect("WinPanel/Card");
    ASSERT_TRUE(card);
    EXPECT_GT(FractionOf(panel, *card, [&](const glm::vec4& p, int, int) { return Near(p, colors.card); }), 0.4f);
    const auto next = ScreenRect("NextButton");
    ASSERT_TRUE(next);
    EXPECT_GT(FractionOf(panel, *next, [&](const glm::vec4& p, int, int) { return Near(p, colors.nextButton); }), 0.4f);
    EXPECT_GT(FractionOf(panel, *next, [&](const glm::vec4& p, int, int) { return Near(p, colors.buttonText); }), 0.03f)
        << "the button's label";
    EXPECT_LT(MeanLuminanceOutside(panel, *card), MeanLuminanceOutside(before, *card) * 0.6f) << "the level is dimmed";
}

TEST_F(SevenColourLevelTest, TheSettingsOverlayDarkensTheLevel) {
    RunPastGoalPanel();
    const Image before = Capture("settings_0_before");
    ASSERT_TRUE(game().Click("SettingsButton"));
    game().RunFor(0.6);
    const Image open = Capture("settings_1_open");

    const auto card = ScreenRect("SettingsCard");
    ASSERT_TRUE(card);
    EXPECT_LT(MeanLuminanceOutside(open, *card), MeanLuminanceOutside(before, *card) * 0.6f);
    const MenuLook& look = game().content().menuLook;
    const auto restart = ScreenRect("SettingsRestartButton");
    ASSERT_TRUE(restart);
    EXPECT_GT(FractionOf(open, *restart, [&](const glm::vec4& p, int, int) { return Near(p, look.colors.restartButton); }),
              0.4f);
    const auto label = ScreenRect("SoundRow/Label");
    ASSERT_TRUE(label);
    EXPECT_GT(FractionOf(open, *label, [&](const glm::vec4& p, int, int) { return Near(p, look.colors.bodyText); }), 0.02f)
        << "the switch's label";
}

}  // namespace
}  // namespace TwirlTests
