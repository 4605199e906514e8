/*
 * Runs the game on a copy of its assets with one chosen level and checks which rotate button the
 * idle hint picks as time passes without input. Play brings a test to the moment when the buttons
 * are open, and each test then advances time itself and reads the hint, the events or the store
 * from the running scene. Waits fall on both sides of the five-second limit, so a change to the
 * timing in Play affects what they prove.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/RotateButton.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/prefs/SettingsManager.h"
#include "rules/IdleHint.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// Four colours in diagonal stripes: no group now, and no turn makes one.
constexpr const char* kNoTurnLevel = R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 5, "ColorCount": 4, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 } ],
  "BoardStartInfo": [ "RYBGR", "BGRYB", "RYBGR", "BGRYB", "RYBGR" ]
})";

class IdleHintTest : public ::testing::Test {
protected:
    // Level 1 from the main menu, until its buttons have opened (1 s after
    // LevelStart); no tap after that.
    GameRig& Play(const char* level) {
        // The level has to be on disk before the rig is built on this path and starts loading.
        assets.WriteLevel("Level1", level);
        game = std::make_unique<GameRig>(assets.Path());
        EXPECT_TRUE(game->RunUntilEvent("LevelLoaded"));
        game->RunFor(1.2);
        EXPECT_TRUE(game->PlayFromMainMenu());
        EXPECT_TRUE(game->RunUntilEvent("LevelStart", 1, 10.0));
        game->RunFor(1.1);
        return *game;
    }
    static IdleHint& Hint() { return *Engine::FindObjectOfType<IdleHint>(); }
    // Matches the hinted button by address and gives its place in RotateButtons, the index
    // TapRotateButton takes; -1 when nothing matches, as with no hint.
    int HintedIndex() const {
        const RotateButton* hinted = Hint().Hinted();
        const auto& buttons = game->CurrentBoard()->RotateButtons;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == hinted) return static_cast<int>(i);
        return -1;
    }
    int Exploded() const { return static_cast<int>(game->Events("ExplosionNode").size()); }

    // Declared before game, so it is destroyed after the rig that runs on its path.
    AssetsCopy assets;
    std::unique_ptr<GameRig> game;
};

TEST_F(IdleHintTest, AfterFiveIdleSecondsTheButtonWhoseTurnMakesAGroupPulsesAndTurningItExplodesThem) {
    GameRig& play = Play(TwirlTests::kOneTurnWinLevel);
    // Even with the 1.1 s from Play added this makes 4.6 s, still under five; the next wait brings
    // the time since Play to 5.1 s.
    play.RunFor(3.5);
    EXPECT_EQ(Hint().Hinted(), nullptr) << "not before five seconds";
    play.RunFor(1.6);
    ASSERT_NE(Hint().Hinted(), nullptr);
    const int index = HintedIndex();
    EXPECT_EQ(index, 0) << "the one turn of this board that lines four reds up";
    bool pulsed = false;
    // A pulse is not large on every frame, so 60 are sampled and one above 1.05 is enough. The
    // hint must last until that frame, because Hinted() is dereferenced.
    for (int frame = 0; frame < 60; ++frame, play.Step())
        pulsed = pulsed || Hint().Hinted()->allObjectParent->localScale().x > 1.05f;
    EXPECT_TRUE(pulsed);

    ASSERT_EQ(Exploded(), 0);
    ASSERT_TRUE(play.TapRotateButton(index));
    play.Step();
    EXPECT_EQ(Hint().Hinted(), nullptr) << "gone at the tap";
    EXPECT_EQ(play.CurrentBoard()->RotateButtons[0]->allObjectParent->localScale(), glm::vec3(1.0f));
    play.RunFor(1.0);
    EXPECT_GE(Exploded(), 4) << "the hinted turn made a group";
}

TEST_F(IdleHintTest, ABoardWhereNoTurnMakesAGroupGetsNoHint) {
    GameRig& play = Play(kNoTurnLevel);
    // Asking the search directly shows that there is nothing to find, so the missing hint below is
    // not just a late one.
    EXPECT_EQ(IdleHint::Find(*play.CurrentBoard(), 4), -1);
    play.RunFor(12.0);
    EXPECT_EQ(Hint().Hinted(), nullptr);
}

TEST_F(IdleHintTest, AnyTapTakesTheHintAwayAndTheWaitStartsAgain) {
    GameRig& play = Play(TwirlTests::kOneTurnWinLevel);
    play.RunFor(5.2);
    ASSERT_NE(Hint().Hinted(), nullptr);
    // A tap on the sky, above the board: no move, yet the hint goes.
    play.harness().world().input().QueuePointerDown({540.0f, 1850.0f});
    play.harness().world().input().QueuePointerUp({540.0f, 1850.0f});
    play.Step(2);
    EXPECT_EQ(Hint().Hinted(), nullptr);
    EXPECT_TRUE(play.Events("PlayerMove").empty());
    play.RunFor(4.5);
    EXPECT_EQ(Hint().Hinted(), nullptr) << "five seconds again from the tap";
    // 4.5 + 0.7 = 5.2 s since the tap, just past the limit.
    play.RunFor(0.7);
    EXPECT_NE(Hint().Hinted(), nullptr);
}

TEST_F(IdleHintTest, TheHintsSwitchTurnsThemOffAndBackOn) {
    GameRig& play = Play(TwirlTests::kOneTurnWinLevel);
    Zu::Managers::SettingsManager& settings = *Zu::Managers::MainManager::Instance()->SettingsManager();
    settings.SetHints(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(play.harness().store().GetInt("HintsState", -1), 0) << "stored at once";
    play.RunFor(8.0);
    EXPECT_EQ(Hint().Hinted(), nullptr);
    settings.SetHints(true);
    play.RunFor(5.2);
    EXPECT_NE(Hint().Hinted(), nullptr);
}

}  // namespace
