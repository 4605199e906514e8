/*
 * Plays the first level's tutorial on a still board: a hand points at a single open button, goes
 * away on the first move, and later points at the first special candy formed after an explosion.
 * The rig builds the overlay on a game panel and the level part under the level root, connects
 * them through the hub's menu manager, and then starts the level. The tests raise the board's
 * events by hand and read the hand's visibility and screen position at chosen times. Delays are
 * checked two frames either side of their due moment.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/TutorialBuilder.h"
#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/core/MainManager.h"
#include "rules/Tutorial0.h"
#include "rules/TutorialController.h"
#include "tests/support/BoardPlayRig.h"
#include "tests/support/FrameTime.h"
#include "tests/support/TestBoards.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/MenuManager.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// The first level's tutorial on a still board whose buttons start closed,
// with the tutorial overlay on a game panel that the hub's menu manager
// hands out. Events the board would raise are raised by hand.
class TutorialRig {
public:
    TutorialRig() : rig(kStillBoard) {
        Engine::World& world = rig.level().harness().world();
        world.BeginConstruction();
        Engine::GameObject* canvas = Engine::GameObject::Create("MenuCanvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        menu = canvas->AddComponent<Zu::Managers::MenuManager>();
        panel = Engine::GameObject::Create("GamePanel", &canvas->transform())
                    ->AddComponent<Zu::Managers::Menu::GamePanel>();
        menu->gamePanel = panel;
        controller = &TutorialBuilder::BuildOverlay(*panel);
        // Passing true includes inactive buttons. The third one is taken, and at() throws if the
        // board has fewer.
        button = rig.level().board().gameObject().GetComponentsInChildren<RotateButton>(true).at(2);
        tutorial = &TutorialBuilder::BuildLevel(rig.level().levelRoot(), *button);
        world.EndConstruction();
        // The menu manager is given to the hub before the level starts, so the tutorial can get to
        // the panel and its overlay.
        rig.level().hub().SetMenuManager(menu);
        // The controller is initialised before the first LevelLoaded, and the level starts after
        // both. The start time is read just ahead of StartAndFill, so the delays in the tests
        // count from there.
        controller->Initialize();
        rig.Raise(EventTypes::LevelLoaded);
        start = rig.Now();
        rig.level().StartAndFill();
    }

    bool HandShown() const { return controller->TapToTutorial->activeSelf(); }
    // The hand's position is taken as screen coordinates, which lets it be compared directly with
    // ScreenOf.
    glm::vec2 Hand() const { return glm::vec2(controller->TapToTutorial->transform().position()); }
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        return glm::vec2(Engine::Camera::main()->WorldToScreenPoint(world));
    }
    int OpenButtons() {
        int open = 0;
        for (RotateButton* b : rig.level().board().RotateButtons) open += b->ButtonActive() ? 1 : 0;
        return open;
    }
    // The object is looked up by name and used without a check, so it must exist under the level
    // root under exactly this name.
    Engine::GameObject& Background() { return rig.level().levelRoot().transform().Find("TutorialBgCanvas")->gameObject(); }
    // A bomb formed on a node, as a merge would make it.
    BaseCandyObject& FormBomb(int row, int column) {
        rig.level().fill().SpecialSkill(rig.NodeAt(row, column), PoolID::BombCandy);
        return *rig.NodeAt(row, column).GetCandyObject();
    }

    BoardPlayRig rig;
    Zu::Managers::MenuManager* menu = nullptr;
    Zu::Managers::Menu::GamePanel* panel = nullptr;
    TutorialController* controller = nullptr;
    RotateButton* button = nullptr;
    Tutorial0* tutorial = nullptr;
    double start = 0.0;
};

TEST(TutorialTest, OneButtonOpensAfterASecondWithTheHandOnIt) {
    TutorialRig t;
    t.rig.RunUntil(t.start, 1.0 - 2 * kFrame);
    EXPECT_EQ(t.OpenButtons(), 0);
    EXPECT_FALSE(t.HandShown());

    t.rig.RunUntil(t.start, 1.0 + 2 * kFrame);
    EXPECT_EQ(t.OpenButtons(), 1);
    EXPECT_TRUE(t.button->ButtonActive());
    ASSERT_TRUE(t.HandShown());
    // The button lives in the world and the hand on the canvas, so the button is projected through
    // the main camera first; half a unit is allowed for rounding.
    const glm::vec2 expected = TutorialRig::ScreenOf(t.button->transform().position());
    EXPECT_NEAR(t.Hand().x, expected.x, 0.5f);
    EXPECT_NEAR(t.Hand().y, expected.y, 0.5f);
}

TEST(TutorialTest, TheFirstMoveHidesTheHandAndTheBackground) {
    TutorialRig t;
    t.rig.RunUntil(t.start, 1.2);
    ASSERT_TRUE(t.HandShown());
    // Checked before the move, so that the two checks after it prove a change and not a state that
    // was there all along.
    ASSERT_TRUE(t.Background().activeSelf());
    t.rig.Raise(EventTypes::PlayerMove);
    EXPECT_FALSE(t.HandShown());
    EXPECT_FALSE(t.Background().activeSelf());
}

TEST(TutorialTest, AllButtonsOpenASecondAfterTheFirstExplosionStarts) {
    TutorialRig t;
    t.rig.RunUntil(t.start, 1.2);
    t.rig.Raise(EventTypes::ExplosionNodeStart);
    const double explosion = t.rig.Now();
    t.rig.RunUntil(explosion, 1.0 - 2 * kFrame);
    // The one open button is the tutorial's own, released at one second; the explosion has not
    // opened the others yet.
    EXPECT_EQ(t.OpenButtons(), 1);
    t.rig.RunUntil(explosion, 1.0 + 2 * kFrame);
    EXPECT_EQ(t.OpenButtons(), static_cast<int>(t.rig.level().board().RotateButtons.size()));
}

TEST(TutorialTest, ASpecialCandyFormedBeforeTheFirstExplosionGetsNoHand) {
    TutorialRig t;
    t.rig.RunUntil(t.start, 1.2);
    t.rig.Raise(EventTypes::PlayerMove);
    // No ExplosionNodeStart has been raised, so this bomb comes too early. The full second that
    // follows is twice the delay a hand would need.
    t.FormBomb(1, 1);
    t.rig.RunUntil(t.rig.Now(), 1.0);
    EXPECT_FALSE(t.HandShown());
}

TEST(TutorialTest, TheFirstSpecialCandyGetsTheHandHalfASecondLaterAndItFollowsUntilAnExplosion) {
    TutorialRig t;
    t.rig.RunUntil(t.start, 1.2);
    t.rig.Raise(EventTypes::PlayerMove);
    // The order matters: the move hides the first hand, and the explosion start makes the tutorial
    // ready to point at the next special candy.
    t.rig.Raise(EventTypes::ExplosionNodeStart);
    BaseCandyObject& bomb = t.FormBomb(1, 1);
    const double formed = t.rig.Now();
    t.FormBomb(2, 2);  // only the first one is pointed at
    t.rig.RunUntil(formed, 0.5 - 2 * kFrame);
    EXPECT_FALSE(t.HandShown());
    t.rig.RunUntil(formed, 0.5 + 2 * kFrame);
    ASSERT_TRUE(t.HandShown());

    // Moves the candy directly while the hand is shown, then gives the hand two frames to catch
    // up.
    bomb.transform().SetPosition(bomb.transform().position() + glm::vec3(2.0f, 0.0f, 1.0f));
    t.rig.Step(2);
    const glm::vec2 followed = TutorialRig::ScreenOf(bomb.transform().position());
    EXPECT_NEAR(t.Hand().x, followed.x, 0.5f);
    EXPECT_NEAR(t.Hand().y, followed.y, 0.5f);

    t.rig.Raise(EventTypes::SpecialCandyExplosion);
    EXPECT_FALSE(t.HandShown());
    // Keeps the place where the hand was hidden. The candy moves once more, and an unchanged
    // position shows that the following has ended and the hand was not merely made invisible.
    const glm::vec2 left = t.Hand();
    bomb.transform().SetPosition(bomb.transform().position() + glm::vec3(-3.0f, 0.0f, 0.0f));
    t.rig.Step(2);
    EXPECT_EQ(t.Hand(), left);
}

TEST(TutorialTest, AnExplosionWithinHalfASecondCancelsTheHand) {
    TutorialRig t;
    t.rig.RunUntil(t.start, 1.2);
    t.rig.Raise(EventTypes::PlayerMove);
    t.rig.Raise(EventTypes::ExplosionNodeStart);
    t.FormBomb(1, 1);
    // Ten frames must fall within the half second, so the explosion arrives while the hand is
    // still pending.
    t.rig.Step(10);
    t.rig.Raise(EventTypes::SpecialCandyExplosion);
    t.rig.RunUntil(t.rig.Now(), 1.0);
    EXPECT_FALSE(t.HandShown());
}

TEST(TutorialTest, TheOverlayIsHiddenAtTheFirstLevelLoad) {
    TutorialRig t;
    t.rig.RunUntil(t.start, 1.2);
    ASSERT_TRUE(t.HandShown());
    // The rig has already raised one LevelLoaded; this one arrives while the hand is up and must
    // take it down.
    t.rig.Raise(EventTypes::LevelLoaded);
    EXPECT_FALSE(t.HandShown());
}

}  // namespace
}  // namespace TwirlTests
