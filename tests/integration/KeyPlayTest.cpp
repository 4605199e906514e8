/*
 * Plays the game through keys or gamepad buttons and follows where the focus goes, from the main
 * menu through a whole level and back, and in and out of the settings. Press turns each key into a
 * script action and advances one frame, so its effect can be read at once. On the board, a
 * strategy picks a button from the settled candies, FocusButton walks the focus there with arrows,
 * and Enter turns it. Button indices are places in the board's RotateButtons throughout, which
 * lets these steps pass them on unchanged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "devtools/AutoPlayStrategy.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/FocusSearch.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameRig.h"
#include "ui/widgets/KeyNavigator.h"

namespace {

using Engine::Key;
using Engine::UI::FocusSearch;
using TwirlTests::GameRig;

// Each key goes in as a script line would have it: a keyboard key, or the
// gamepad button that stands for it.
struct Pad {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Chooses the second name of each pair in Press, and the Gamepad action instead of Key.
    bool gamepad;
};

class KeyPlayTest : public ::testing::TestWithParam<Pad> {
protected:
    // Goes through the script parser so that the script's own key and button names are tested too.
    // A key missing from the table leaves the line empty, so a new key needs a row with both
    // names.
    void Press(Key key) {
        static const std::pair<Key, std::pair<const char*, const char*>> names[] = {
            {Key::Left, {"Left", "DPadLeft"}},   {Key::Right, {"Right", "DPadRight"}}, {Key::Up, {"Up", "DPadUp"}},
            {Key::Down, {"Down", "DPadDown"}},   {Key::Enter, {"Enter", "A"}},         {Key::Escape, {"Escape", "B"}},
        };
        std::string line;
        for (const auto& [k, name] : names)
            if (k == key)
                line = GetParam().gamepad ? std::string(R"({"time": 0, "action": "Gamepad", "button": ")") + name.second + "\"}"
                                          : std::string(R"({"time": 0, "action": "Key", "key": ")") + name.first + "\"}";
        std::string error;
        auto actions = ScriptPlayer::Parse(line, &error);
        ASSERT_TRUE(actions) << error;
        // The action's time is 0, so this single Update of a temporary player is enough to deliver
        // it.
        ScriptPlayer(std::move(*actions)).Update(game.harness().world());
        game.Step();
    }

    KeyNavigator& navigator() { return *Engine::FindObjectOfType<KeyNavigator>(); }

    static glm::vec2 PixelOf(const RotateButton& button) {
        return glm::vec2(Engine::Camera::main()->WorldToScreenPoint(button.transform().position()));
    }

    // Arrows until the focus is on the button (the one of each step's four
    // moves that lands nearest to it), at most 30 presses.
    void FocusButton(int target) {
        const Board& board = *game.CurrentBoard();
        // One point per button, open or closed, in RotateButtons order, so that a result of
        // Nearest is also a board index.
        std::vector<glm::vec2> points;
        for (const RotateButton* button : board.RotateButtons) points.push_back(PixelOf(*button));
        const glm::vec2 goal = points[static_cast<std::size_t>(target)];
        // The index is read again after each press, so a move that lands elsewhere than predicted
        // only costs a step. Choosing the nearest landing can go back and forth without arriving,
        // and the cap ends that.
        for (int step = 0; step < 30 && navigator().BoardIndex() != target; ++step) {
            ASSERT_GE(navigator().BoardIndex(), 0) << "the focus is not on the board";
            const glm::vec2 from = points[static_cast<std::size_t>(navigator().BoardIndex())];
            Key best = Key::Left;
            float bestDistance = 1e9f;
            const std::pair<Key, FocusSearch::Direction> moves[] = {{Key::Left, FocusSearch::Direction::Left},
                                                                    {Key::Right, FocusSearch::Direction::Right},
                                                                    {Key::Up, FocusSearch::Direction::Up},
                                                                    {Key::Down, FocusSearch::Direction::Down}};
            for (const auto& [key, direction] : moves) {
                const int next = FocusSearch::Nearest(from, direction, points);
                // A negative result means there is no button that way.
                if (next < 0) continue;
                // With the focus at (100, 100) and the goal at (300, 100), Right landing on (200,
                // 100) leaves 100 and Up landing on (100, 200) leaves about 224, so Right is
                // pressed.
                const float d = glm::distance(points[static_cast<std::size_t>(next)], goal);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = key;
                }
            }
            Press(best);
        }
        ASSERT_EQ(navigator().BoardIndex(), target);
    }

    // Steps until the board is idle or the level is won, and gives false after 1200 frames without
    // either. True therefore does not mean that another move can be made; the caller has to look
    // for the win itself.
    bool Quiet() {
        const GameClassesReferences* refs = GameClassesReferences::Instance();
        for (int frame = 0; frame < 1200; ++frame) {
            if (!game.Events("WinGameAndRewardedStart").empty()) return true;
            if (refs->BoardFlowChecker->Idle()) return true;
            game.Step();
        }
        return false;
    }

    // Keeps each open button's place in RotateButtons, not its place in this list: if only buttons
    // 2 and 5 are open, the entries carry 2 and 5. The strategy's choice can then go straight to
    // FocusButton.
    std::vector<OpenButton> Open() const {
        std::vector<OpenButton> open;
        const auto& buttons = game.CurrentBoard()->RotateButtons;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->ButtonActive()) open.push_back({static_cast<int>(i), TurnPreview::CellsOf(*buttons[i])});
        return open;
    }

    GameRig game;
};

// Level 1 (its tutorial included) from the main menu to the win panel and
// back, with no pointer at all.
TEST_P(KeyPlayTest, LevelOneFromTheMainMenuToTheWinPanelAndBack) {
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    Press(Key::Enter);  // the first key only shows the focus: on the level button
    ASSERT_NE(navigator().FocusedElement(), nullptr);
    EXPECT_EQ(navigator().FocusedElement()->name(), "LevelButton");
    EXPECT_TRUE(navigator().ring->gameObject().activeInHierarchy());
    Press(Key::Enter);
    game.RunFor(1.0);  // the focus has moved to the current level on the card's map, nearest the middle
    ASSERT_NE(navigator().FocusedElement(), nullptr);
    EXPECT_EQ(navigator().FocusedElement()->name(), "MapLevel1");
    Press(Key::Enter);
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));

    // The focus comes onto the goal card, which a press closes.
    game.RunFor(1.2);  // the loading screen has gone
    ASSERT_NE(navigator().FocusedElement(), nullptr);
    EXPECT_EQ(navigator().FocusedElement()->name(), "FirstGoalInfo");
    Press(Key::Enter);
    ASSERT_EQ(game.Events("GameFirstGoalPanelClose").size(), 1u);
    game.RunFor(1.0);

    // Then onto the tutorial's one open button.
    ASSERT_EQ(navigator().BoardIndex(), 0);
    Press(Key::Enter);
    ASSERT_EQ(game.Events("PlayerMove").size(), 1u);

    const auto strategy = AutoPlayStrategy::Make("greedy", 1);
    // Starts at 1 because the tutorial's turn is already made, so after pass 1 two PlayerMove
    // events are expected. The last pass allowed is 19, which makes 20 turns in all.
    for (int move = 1; game.Events("WinGameAndRewardedStart").empty(); ++move) {
        ASSERT_LT(move, 20) << "out of moves";
        ASSERT_TRUE(Quiet());
        // The win can come while Quiet is stepping, and then no further button may be pressed.
        if (!game.Events("WinGameAndRewardedStart").empty()) break;
        const int target = strategy->Choose(TurnPreview::Of(*game.CurrentBoard(), 4), Open());
        FocusButton(target);
        Press(Key::Enter);
        ASSERT_EQ(game.Events("PlayerMove").size(), static_cast<std::size_t>(move + 1));
    }

    ASSERT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 30.0));
    game.RunFor(3.0);
    ASSERT_NE(navigator().FocusedElement(), nullptr);
    EXPECT_EQ(navigator().FocusedElement()->name(), "NextButton");
    Press(Key::Enter);
    // Events count from the start of the run: the first menu, the level, then the menu again.
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded", 3, 10.0));
    EXPECT_EQ(game.Events("LevelLoaded").back()["args"]["LoadSceneType"], "MainMenuScene");
    // The stored level counts from zero, so 1 is the second level.
    EXPECT_EQ(game.harness().store().GetInt("Level"), 1);
}

// Escape (B) opens the settings in play and closes them again; an arrow
// brings the focus ring onto the board and a tap hides it.
TEST_P(KeyPlayTest, BackOpensAndClosesTheSettingsAndATapHidesTheRing) {
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(3.5);
    Press(Key::Escape);
    ASSERT_EQ(game.Events("OnPause").size(), 1u);
    game.RunFor(0.5);
    Press(Key::Escape);
    EXPECT_EQ(game.Events("OnResume").size(), 1u);
    game.RunFor(0.5);
    EXPECT_GE(navigator().BoardIndex(), 0) << "the focus is back on the board";
    EXPECT_TRUE(navigator().ring->gameObject().activeInHierarchy());
    // Press and release are queued together, so the one Step below gets the whole tap.
    game.harness().world().input().QueuePointerDown({5.0f, 5.0f});
    game.harness().world().input().QueuePointerUp({5.0f, 5.0f});
    game.Step();
    EXPECT_FALSE(navigator().ring->gameObject().activeInHierarchy());
}

// Runs every test of the suite once per device, with the device's name as the ending.
INSTANTIATE_TEST_SUITE_P(Inputs, KeyPlayTest, testing::Values(Pad{"Keyboard", false}, Pad{"Gamepad", true}),
                         [](const testing::TestParamInfo<Pad>& info) { return std::string(info.param.name); });

}  // namespace
