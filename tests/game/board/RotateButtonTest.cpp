/*
 * Covers when rotate buttons open and close, what that does to their scale, and when their hint
 * sprite is shown. A button's active flag changes at once, while the scale of its visual parent
 * follows over some frames, so the tests read the flag immediately and step the rig before reading
 * the scale. A button depends on the nodes it turns: a box on one of them keeps it closed until
 * the box is gone and the board is refilled.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardLook.h"
#include "authoring/RotateButtonTemplate.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerStore.h"
#include "tests/support/BoardPlayRig.h"
#include "tests/support/Harness.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// The scale that opening and closing change. The punch acts on the button's own transform instead,
// so the two have to be read separately.
float VisualScale(RotateButton& button) { return button.allObjectParent->localScale().x; }

TEST(RotateButtonPlay, ABoxClosesItsButtonsAndOnceDestroyedAndRefilledTheyOpenAgain) {
    // The box Q stands on node (1, 1), which buttons (0, 0) and (1, 1) share. Button (2, 2) turns
    // nodes from (2, 2) on and is not affected.
    BoardPlayRig rig({"YBTG", "TQOP", "OPYB", "YBTG"});
    rig.StartLevel();
    RotateButton& button = rig.ButtonAt(0, 0);
    RotateButton& free = rig.ButtonAt(2, 2);
    EXPECT_FALSE(button.ButtonActive());
    EXPECT_FALSE(rig.ButtonAt(1, 1).ButtonActive());
    EXPECT_TRUE(free.ButtonActive());
    EXPECT_FLOAT_EQ(VisualScale(button), 0.0f);
    EXPECT_FLOAT_EQ(VisualScale(free), 1.0f);

    rig.NodeAt(1, 1).NodeExplosion(1);
    // The explosion leaves the node empty; the refill event is what puts a candy there and lets
    // the button open.
    rig.Raise(EventTypes::CheckAndFillBoard);
    EXPECT_TRUE(button.ButtonActive());
    rig.Step(20);
    EXPECT_FLOAT_EQ(VisualScale(button), 1.0f);
}

TEST(RotateButtonPlay, OpeningAnOpenButtonOrClosingAClosedOneChangesNothing) {
    BoardPlayRig rig({"YBTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    RotateButton& button = rig.ButtonAt(0, 0);
    button.OpenButton();
    rig.Step();
    // No punch starts: the button keeps its rest scale.
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);

    button.ChangeActive(false);
    EXPECT_FALSE(button.ButtonActive());
    // Lets the closing finish, so that the second close meets a button at rest with scale 0.
    rig.Step(20);
    button.CloseButton();
    rig.Step(5);
    EXPECT_FLOAT_EQ(VisualScale(button), 0.0f);
    EXPECT_FALSE(button.ButtonActive());
}

TEST(RotateButtonPlay, AllRotateChangeActiveFalseClosesEveryButton) {
    BoardPlayRig rig({"YBTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    rig.buttonCheck().AllRotateChangeActive(false);
    for (RotateButton* button : rig.buttonCheck().RotateButtons) EXPECT_FALSE(button->ButtonActive());
    // A 4 by 4 board has buttons at (0, 0), (0, 2), (1, 1), (2, 0) and (2, 2). The count also
    // rules out that the loop above passed on an empty list.
    EXPECT_EQ(rig.buttonCheck().RotateButtons.size(), 5u);
}

TEST(RotateButtonPlay, TheHintSpriteShowsOnlyOnTheFirstTwoLevels) {
    for (int level : {0, 1, 2, 7}) {
        SCOPED_TRACE(level);
        Engine::Harness harness;
        // Stored before the button is instantiated, since no later step here would make it look
        // again. Stored levels count from 0, so the first two are 0 and 1.
        harness.store().SetInt("Level", level);
        Engine::GameObject* button = Engine::Instantiate(RotateButtonTemplate::Build(BoardLook{}.rotateButton));
        // The argument true includes inactive children, without which the hidden hint could not be
        // found.
        const auto* hint = button->GetComponentInChildren<Engine::SpriteRenderer>(true);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->gameObject().activeSelf(), level <= 1);
    }
}

}  // namespace
}  // namespace TwirlTests
