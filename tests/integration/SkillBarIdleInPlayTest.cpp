#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/store/PlayerStore.h"
#include "skills/SpecialSkill.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

// Level 3 (the bomb skill's first) won in one turn, with a bomb charge held:
// through the win sequence a tap on the bomb skill spends nothing.
TEST(SkillBarIdleInPlayTest, TheWinSequenceLeavesAHeldChargeAlone) {
    TwirlTests::AssetsCopy assets;
    assets.WriteLevel("Level3", TwirlTests::kOneTurnWinLevel);
    TwirlTests::GameRig game(assets.Path());
    game.harness().store().SetInt("Level", 2);
    game.harness().store().SetInt("BombSkill", 1);
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(4.0);  // the goal card has gone and the buttons are open
    ASSERT_TRUE(game.TapRotateButton(0));
    ASSERT_TRUE(game.RunUntilEvent("WinGameAndRewardedStart", 1, 5.0));
    game.RunFor(0.2);

    SpecialSkill* bomb = nullptr;
    for (SpecialSkill* skill : Engine::FindObjectsOfType<SpecialSkill>(true))
        if (skill->Name == "BombSkill") bomb = skill;
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->IdleObjects->activeInHierarchy()) << "the bar shows it is idle";
    ASSERT_TRUE(game.Click("Skill_BombSkill"));
    game.RunFor(0.5);
    EXPECT_EQ(game.Events("SpecialCandySkillActived").size(), 0u);
    EXPECT_EQ(game.harness().store().GetInt("BombSkill", 0), 1) << "the charge is kept";
}

}  // namespace
