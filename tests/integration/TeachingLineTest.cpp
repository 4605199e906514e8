/*
 * Plays the game in-process up to a level's start and checks which teaching line shows, when it
 * shows and what the store keeps of it. Enter brings a fresh rig into the level, with the store
 * prepared beforehand. The tests then advance game time by events, seconds or steps and read the
 * line through Line and Text. Shown texts are compared with the message the content names, so
 * rewording a message breaks nothing here. ClearOfTheBoard adds the layout rule that the line
 * hides no node's centre.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "board/Board.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"
#include "ui/hud/TeachingLine.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// The first turn lines five reds up: a bomb forms, and ten reds are asked
// for, so the level goes on.
constexpr const char* kBombLevel = R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 9, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 10 } ],
  "BoardStartInfo": [ "RYRRB", "RBRBY", "BYBRB", "YRYBR", "BBRYY" ]
})";

// Looked up afresh at each call, so a test keeps no pointer across a scene change. The list must
// not be empty: call it only once the level is in.
TeachingLine& Line() { return *Engine::FindObjectsOfType<TeachingLine>(true).front(); }

std::string Text() { return Line().textMesh->text(); }

// No node of the board shows under the line.
bool ClearOfTheBoard(const Board& board) {
    // Brings the layout up to date first; otherwise the corners could still be those of the line
    // before its text was set.
    Engine::UI::Canvas::ForceUpdateCanvases();
    glm::vec3 corners[4];
    Engine::UI::RectTransform::Of(Line().gameObject()).GetWorldCorners(corners);
    const Engine::Camera* camera = Engine::Camera::main();
    for (const auto& row : board.BoardNodes)
        for (const Node* node : row) {
            const glm::vec3 at = camera->WorldToScreenPoint(node->transform().position());
            // Corners 0 and 2 are opposite, and serve as the smallest and largest x and y. Edges
            // count as covered: with corners (40, 100) and (500, 160), a node centre at (270, 160)
            // returns false, one at (270, 161) passes.
            if (at.x >= corners[0].x && at.x <= corners[2].x && at.y >= corners[0].y && at.y <= corners[2].y)
                return false;
        }
    return true;
}

class TeachingLineTest : public ::testing::Test {
protected:
    // The game on `level` as level 1 (the shipped one when empty), into the
    // level from the main menu after `before` has had the store.
    GameRig& Enter(const char* level, int storedLevel = 0,
                   const std::function<void(Engine::PlayerStore&)>& before = {}) {
        // The level must be written before the rig is built on the folder. The store is changed
        // after the first load but before play is pressed, so the level opens with those values.
        // The checks are EXPECT because a function that returns a value cannot use ASSERT.
        if (level) assets.WriteLevel("Level1", level);
        game = std::make_unique<GameRig>(assets.Path());
        EXPECT_TRUE(game->RunUntilEvent("LevelLoaded"));
        game->harness().store().SetInt("Level", storedLevel);
        if (before) before(game->harness().store());
        game->RunFor(1.2);
        EXPECT_TRUE(game->PlayFromMainMenu());
        EXPECT_TRUE(game->RunUntilEvent("LevelStart", 1, 10.0));
        return *game;
    }

    // Declared before game, so it is destroyed after it and the files outlast the rig that uses
    // them.
    AssetsCopy assets;
    std::unique_ptr<GameRig> game;
};

TEST_F(TeachingLineTest, TheTutorialLevelSaysWhatATapDoesOnceTheGoalHasGoneAndTheTapStillPlays) {
    GameRig& play = Enter(nullptr);
    play.RunFor(2.0);
    EXPECT_FALSE(Line().Showing()) << "not under the goal card";
    ASSERT_TRUE(play.RunUntilEvent("GameFirstGoalPanelClose", 1, 3.0));
    play.RunFor(0.5);
    ASSERT_TRUE(Line().Showing());
    EXPECT_EQ(Text(), play.harness().world().messages().Get(play.content().menuLook.progress.texts.tapLine));
    EXPECT_TRUE(Line().gameObject().activeInHierarchy());
    // The default is 0, so a 1 can only have been stored, and that while the line is still up,
    // before the tap.
    EXPECT_EQ(play.harness().store().GetInt(TeachingLine::kTapKey, 0), 1) << "kept at once";
    EXPECT_TRUE(ClearOfTheBoard(*play.CurrentBoard()));

    ASSERT_TRUE(play.TapRotateButton(play.content().levels.front().TutorialButton));
    play.Step(2);
    EXPECT_FALSE(Line().Showing()) << "any tap dismisses it";
    EXPECT_EQ(play.Events("PlayerMove").size(), 1u) << "and the tap turned the tutorial's button";
}

TEST_F(TeachingLineTest, APlayerWhoHasReadALineDoesNotSeeItAgain) {
    GameRig& play = Enter(nullptr, 0, [](Engine::PlayerStore& store) { store.SetInt(TeachingLine::kTapKey, 1); });
    ASSERT_TRUE(play.RunUntilEvent("GameFirstGoalPanelClose", 1, 4.0));
    // Twice the 0.5 s after which the tutorial test finds the line, so a line that is merely late
    // is caught too.
    play.RunFor(1.0);
    EXPECT_FALSE(Line().Showing());
}

TEST_F(TeachingLineTest, TheFirstBombToFormSaysHowItGoesOff) {
    GameRig& play = Enter(kBombLevel);
    play.RunFor(3.5);
    EXPECT_FALSE(Line().Showing()) << "no tap line outside the tutorial level";
    // Button 0 turns the corner R Y over R B. Whichever way it goes round, two reds end up
    // touching the three beside them (row 0, columns 2 and 3; row 1, column 2): 2 + 3 = 5, which
    // meets MoveConvertSpecialCount.
    ASSERT_TRUE(play.TapRotateButton(0));
    ASSERT_TRUE(play.RunUntilEvent("FormedSpecialCandy", 1, 3.0));
    play.Step();
    ASSERT_TRUE(Line().Showing());
    EXPECT_EQ(Text(), play.harness().world().messages().Get(play.content().menuLook.progress.texts.specialLine));
    EXPECT_EQ(play.harness().store().GetInt(TeachingLine::kSpecialKey, 0), 1);
    EXPECT_TRUE(ClearOfTheBoard(*play.CurrentBoard()));
}

TEST_F(TeachingLineTest, TheFirstLevelWithASkillForSaleSaysHowToBuyAndPlaceIt) {
    // The third level: the bomb skill opens there.
    GameRig& play = Enter(nullptr, 2);
    ASSERT_TRUE(play.RunUntilEvent("GameFirstGoalPanelClose", 1, 4.0));
    play.Step();
    ASSERT_TRUE(Line().Showing());
    EXPECT_EQ(Text(), play.harness().world().messages().Get(play.content().menuLook.progress.texts.skillLine));
    EXPECT_TRUE(ClearOfTheBoard(*play.CurrentBoard()));
}

}  // namespace
