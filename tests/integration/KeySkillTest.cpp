/*
 * Buys a bomb, arms it and places it on a chosen node by key presses alone, checking the stored
 * coins and charges and the events after each stage. The same Enter key does all three, depending
 * on the focus and on what is already owned or armed, so the order of the presses matters. While
 * the skill is armed, the board focus moves over nodes instead of rotate buttons.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/Node.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/input/Key.h"
#include "engine/store/PlayerStore.h"
#include "tests/support/GameRig.h"
#include "ui/widgets/KeyNavigator.h"

namespace {

using TwirlTests::GameRig;

// Level 3 (the bomb skill's first) with the coins for one bomb: the skill is
// bought, armed and placed with keys only.
class KeySkillTest : public ::testing::Test {
protected:
    // Takes the key's name as scripts spell it and steps one frame, so the result can be checked
    // right after the call.
    void Press(const std::string& key) {
        std::string error;
        auto actions = ScriptPlayer::Parse(R"({"time": 0, "action": "Key", "key": ")" + key + "\"}", &error);
        ASSERT_TRUE(actions) << error;
        ScriptPlayer(std::move(*actions)).Update(game.harness().world());
        game.Step();
    }

    KeyNavigator& navigator() { return *Engine::FindObjectOfType<KeyNavigator>(); }

    // Empty when nothing has the focus, which lets the Tab loop compare names without a null
    // check.
    std::string Focused() {
        const Engine::GameObject* element = navigator().FocusedElement();
        return element ? element->name() : std::string();
    }

    GameRig game;
};

TEST_F(KeySkillTest, ABombIsBoughtArmedAndPlacedOnTheFocusedNode) {
    // Set before the first load is awaited; levels count from zero, so 2 is level 3.
    game.harness().store().SetInt("Level", 2);
    game.harness().store().SetInt("Currency0", 100);
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(4.0);  // the goal card has gone and the buttons are open

    // Tab moves on one element at a time; the cap turns an unreachable button into a failure
    // instead of an endless loop.
    for (int step = 0; step < 30 && Focused() != "Skill_BombSkill"; ++step) Press("Tab");
    ASSERT_EQ(Focused(), "Skill_BombSkill");
    Press("Enter");
    EXPECT_EQ(game.harness().store().GetInt("Currency0"), 0) << "the first press buys";
    EXPECT_EQ(game.harness().store().GetInt("BombSkill", 0), 1);
    Press("Enter");
    ASSERT_EQ(game.Events("SpecialCandySkillActived").size(), 1u) << "the second press arms";
    EXPECT_EQ(game.harness().store().GetInt("BombSkill", 0), 0) << "arming spends the charge";

    for (int step = 0; step < 30 && !navigator().OnBoard(); ++step) Press("Tab");
    ASSERT_TRUE(navigator().OnBoard());
    EXPECT_EQ(navigator().BoardIndex(), 0) << "an armed skill starts on the first node";
    Press("Right");
    Press("Up");  // row 0 is the bottom one
    const Board& board = *game.CurrentBoard();
    const auto columns = static_cast<int>(board.BoardNodes.front().size());
    const int index = navigator().BoardIndex();
    ASSERT_EQ(index, columns + 1) << "one node right and one up";
    // Node indices run row by row: with 5 columns, index 6 gives row 6 / 5 = 1 and column 6 % 5 =
    // 1.
    Node& node = *board.BoardNodes[static_cast<std::size_t>(index / columns)][static_cast<std::size_t>(index % columns)];
    EXPECT_EQ(game.Events("SpecialCandySkillUsed").size(), 0u) << "moving places nothing";

    Press("Enter");
    game.Step();
    EXPECT_EQ(game.Events("SpecialCandySkillUsed").size(), 1u);
    EXPECT_EQ(node.GetCandyObjectType(), CandyObjectType::BombCandy);
    EXPECT_EQ(game.Events("PlayerMove").size(), 0u) << "placing a skill is not a move";
}

}  // namespace
