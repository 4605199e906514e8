/*
 * Brings the game to a given moment, captures the screen and checks the colours inside the
 * rectangles of named elements. The expected colours are mostly read from the game's own look
 * data, so a change of palette does not need new numbers here. The tests cover the goal card, the
 * moves warning, the idle hint, the win panel's stars and the level map. Elements are found by
 * name and may be absent, so their rectangles are tested before use, and being absent is itself
 * the expected result in places.
 */
#include <string>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "board/Board.h"
#include "board/RotateButton.h"
#include "engine/core/Query.h"
#include "engine/render/Camera.h"
#include "rules/IdleHint.h"
#include "tests/render/GameScreenFixture.h"
#include "tests/render/RenderFixture.h"
#include "engine/store/PlayerStore.h"
#include "ui/panels/LevelMap.h"
#include "ui/panels/WinStars.h"

namespace TwirlTests {
namespace {

using Engine::ColorDistance;
using Engine::Image;

// Three tasks of three kinds and five moves: the goal card lists them all,
// and the moves badge warns from the start.
constexpr const char* kThreeTaskLevel = R"({
  "LineMaxCount": 6, "ColumnMaxCount": 6, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 5, "ColorCount": 4, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 12 },
                 { "TargetCandyObjectType": "BlueCandy", "TargetCount": 9 },
                 { "TargetCandyObjectType": "BoxOneSpecialTaskCandy", "TargetCount": 2 } ],
  "BoardStartInfo": [ "......", ".Q....", "......", "......", "....Q.", "......" ]
})";

class ProgressScreensTest : public GameScreenFixture {
protected:
    // Reads from the running game's content, so Boot must have been called first.
    const MenuLook& Look() { return game().content().menuLook; }
    float Share(const Image& image, const PixelRect& rect, const glm::vec4& colour) {
        return FractionOf(image, rect, [&](const glm::vec4& p, int, int) { return Near(p, colour); });
    }
    // A square around rotate button `index`'s face on screen.
    PixelRect ButtonSquare(int index) {
        const RotateButton& button = *game().CurrentBoard()->RotateButtons[static_cast<std::size_t>(index)];
        const glm::vec3 p = Engine::Camera::main()->WorldToScreenPoint(button.allObjectParent->position());
        // Half the distance between two neighbouring nodes: nodes 60 pixels apart give 30, and so
        // a square of 60 by 60 around the button's centre.
        const int half = (NodePixel(0, 1).x - NodePixel(0, 0).x) / 2;
        return {static_cast<int>(p.x) - half, static_cast<int>(p.y) - half, static_cast<int>(p.x) + half,
                static_cast<int>(p.y) + half};
    }
    // Both images must cover `rect`, because each pixel of `a` is compared with the one at the
    // same place in `b`.
    static int Differing(const Image& a, const Image& b, const PixelRect& rect) {
        return CountPixels(a, rect, [&](const glm::vec4& p, int x, int y) { return ColorDistance(p, b.At(x, y)) > 0.1f; });
    }
};

TEST_F(ProgressScreensTest, TheGoalCardShowsTheMovesAndEveryTaskWithItsPicture) {
    Boot(AssetsWithFirstLevel(kThreeTaskLevel));
    ReachLevelStart();
    game().RunFor(1.5);  // the loading screen has gone; the card shows until 3 s
    const Image image = Capture("goal_card_tasks");
    const auto moves = ScreenRect("FirstGoalInfo/Moves");
    ASSERT_TRUE(moves);
    EXPECT_GT(Share(image, *moves, Look().hud.colors.movesBadge), 0.3f) << "the moves badge";
    const TaskData& pictures = *game().content().taskData;
    // The order matches the level's TaskInfos, because entry i on the card is compared with
    // kinds[i].
    const CandyObjectType kinds[] = {CandyObjectType::RedCandy, CandyObjectType::BlueCandy,
                                     CandyObjectType::BoxOneSpecialTaskCandy};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto shown = ScreenRect("GoalTask" + std::to_string(i));
        ASSERT_TRUE(shown);
        const glm::vec4 tint = pictures.GetCandyTaskSpriteData(kinds[i])->SpriteColor;
        EXPECT_GT(CountPixels(image, *shown, [&](const glm::vec4& p, int, int) { return Near(p, tint, 0.25f); }), 20)
            << "the task's picture in its colour";
    }
    EXPECT_FALSE(ScreenRect("GoalTask3")) << "three tasks, three entries";
}

TEST_F(ProgressScreensTest, FromFiveMovesLeftTheMovesBadgeShowsTheWarningColour) {
    Boot(AssetsWithFirstLevel(kThreeTaskLevel));
    ReachLevelStart();
    game().RunFor(3.6);  // the goal card has gone, the top panel shows
    const Image image = Capture("moves_warning");
    const auto badge = ScreenRect("UpInfoPanel/Moves");
    ASSERT_TRUE(badge);
    // The level starts with five moves and none has been spent, so the badge must already have
    // switched. The second check rules out a badge that shows both colours.
    EXPECT_GT(Share(image, *badge, Look().progress.colors.movesWarning), 0.3f);
    EXPECT_LT(Share(image, *badge, Look().hud.colors.movesBadge), 0.05f);
}

TEST_F(ProgressScreensTest, TheIdleHintPulsesTheButtonWhoseTurnMakesAGroup) {
    Boot(AssetsWithFirstLevel(kOneTurnWinLevel));
    ReachLevelStart();
    game().RunFor(6.3);  // one second for the buttons to open, five idle
    const IdleHint& hint = *Engine::FindObjectOfType<IdleHint>();
    // The pointer is dereferenced in the loops below, so the test has to stop here if nothing is
    // hinted.
    ASSERT_NE(hint.Hinted(), nullptr);
    ASSERT_EQ(hint.Hinted(), game().CurrentBoard()->RotateButtons[0]);
    // Half a pulse apart: the swell and the rest.
    Image first = Capture("hint_a");
    // Steps until the button has reached 95 % of its swell, for at most 60 steps. If the pulse
    // never gets there the loop still ends, and the pixel comparison decides.
    for (int i = 0; i < 60 && hint.Hinted()->allObjectParent->localScale().x < 1.0f + IdleHint::kPulse * 0.95f; ++i)
        game().Step();
    const Image swell = Capture("hint");
    for (int i = 0; i < 60 && hint.Hinted()->allObjectParent->localScale().x > 1.02f; ++i) game().Step();
    const Image rest = Capture("hint_rest");
    // The last button stands for those that are not hinted and is compared over the same two
    // frames.
    const int last = static_cast<int>(game().CurrentBoard()->RotateButtons.size()) - 1;
    EXPECT_GT(Differing(swell, rest, ButtonSquare(0)), 30) << "the hinted button grows and shrinks";
    EXPECT_LT(Differing(swell, rest, ButtonSquare(last)), 5) << "the others keep still";
    (void)first;
}

TEST_F(ProgressScreensTest, TheWinPanelLightsItsStars) {
    Boot(AssetsWithFirstLevel(kOneTurnWinLevel));
    ReachLevelStart();
    game().RunFor(1.2);
    ASSERT_TRUE(game().TapRotateButton(0));
    ASSERT_TRUE(game().RunUntilEvent("LevelSuccess", 1, 30.0));
    game().RunFor(3.0);
    const Image image = Capture("win_panel_stars");
    const WinStars& row = *Engine::FindObjectOfType<WinStars>();
    // The count is checked first, so a failure below means that a star counted as lit is not drawn
    // in the lit colour.
    ASSERT_EQ(row.Lit(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto star = ScreenRect("Stars/Star" + std::to_string(i));
        ASSERT_TRUE(star);
        EXPECT_GT(Share(image, *star, row.litColor), 0.2f) << "lit";
    }
}

// Four levels won, with 3, 1, 2 and 3 stars; level 5 is next.
TEST_F(ProgressScreensTest, TheLevelMapShowsTheWonLevelsWithTheirStarsTheCurrentOneAndTheLockedOnes) {
    Boot();
    ASSERT_TRUE(game().RunUntilEvent("LevelLoaded"));
    Engine::PlayerStore& store = game().harness().store();
    // The stored level is an index from zero, while the star keys and the element names count from
    // one. A value of 4 therefore means that MapLevel5 is current and Stars.Level1 to Stars.Level4
    // are won. All of it is stored before the click that opens the map.
    store.SetInt("Level", 4);
    const int stars[] = {3, 1, 2, 3};
    for (int i = 0; i < 4; ++i) store.SetInt("Stars.Level" + std::to_string(i + 1), stars[i]);
    game().RunFor(1.2);
    ASSERT_TRUE(game().Click("LevelButton"));
    game().RunFor(1.0);
    LevelMap& map = *Engine::FindObjectOfType<LevelMap>();
    const ProgressLook::Colors& colors = Look().progress.colors;
    const Image start = Capture("level_map");
    EXPECT_EQ(map.CurrentIndex(), 4);
    EXPECT_TRUE(map.InView(4)) << "it opens at the current level";
    const auto current = ScreenRect("MapLevel5");
    ASSERT_TRUE(current);
    EXPECT_GT(Share(start, *current, colors.mapCurrent), 0.3f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const auto won = ScreenRect("MapLevel" + std::to_string(i + 1));
        EXPECT_EQ(won.has_value(), map.InView(i)) << "a level out of sight is not drawn";
        if (!won) continue;
        // Area divided by width is the height, and a quarter of it is the room left below for the
        // stars. A level from 100 to 180 needs 20 pixels, so its stars are counted only if the
        // map's lower edge is at 80 or less.
        const auto view = ScreenRect("LevelMap");
        // Only the levels shown whole, their stars too.
        if (won->y0 - won->Area() / (won->x1 - won->x0) / 4 < view->y0) continue;
        EXPECT_GT(Share(start, *won, colors.mapWon), 0.2f);
        int lit = 0;
        for (int s = 0; s < 3; ++s) {
            const auto star = ScreenRect("MapLevel" + std::to_string(i + 1) + "/Star" + std::to_string(s));
            // A star without a rectangle on screen counts as unlit, since its share is then not
            // evaluated.
            lit += star && Share(start, *star, colors.starLit) > 0.2f ? 1 : 0;
        }
        EXPECT_EQ(lit, stars[i]) << "its best stars";
    }
    map.ScrollTo(map.MaxScroll());
    // The steps let the new scroll position reach the layout before the capture.
    game().Step(2);
    const Image top = Capture("level_map_scrolled");
    EXPECT_FALSE(map.InView(0));
    // Index 11 is the twelfth level, the element named MapLevel12 below.
    EXPECT_TRUE(map.InView(11));
    const auto locked = ScreenRect("MapLevel12");
    ASSERT_TRUE(locked);
    EXPECT_GT(Share(top, *locked, colors.mapLocked), 0.2f) << "the last level is locked";
    EXPECT_GT(Differing(start, top, *ScreenRect("LevelMap")), 1000) << "the map moved";
}

}  // namespace
}  // namespace TwirlTests
