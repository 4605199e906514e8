/*
 * Checks the timed opening of a level: the goal panel opens at once, the rotate buttons are
 * released after one second, and after three seconds the goal panel closes and the game panels
 * open. The rig builds a filled board with the start controller, records the three panel events,
 * and gives their times relative to the start. The tests step to just before and just after each
 * moment. They also cover a tutorial level, where the buttons stay closed, and a controller
 * destroyed partway through.
 */
#include <vector>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/RotateButton.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/core/GameObject.h"
#include "rules/LevelStartController.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/FrameTime.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// A filled board with its button check and the level start, and the start's
// events recorded with their times from the level's initialisation.
class LevelStartRig {
public:
    explicit LevelStartRig(bool tutorial)
        : recorder(level.bus(), {EventTypes::GameFirstGoalPanelOpen, EventTypes::GameFirstGoalPanelClose,
                                 EventTypes::GamePanelsOpen}) {
        level.harness().world().BeginConstruction();
        Engine::Transform* root = &level.levelRoot().transform();
        Engine::GameObject::Create("RotateButtonSpecialTaskCheck", root)->AddComponent<RotateButtonSpecialTaskCheck>();
        controller = Engine::GameObject::Create("LevelStartController", root)->AddComponent<LevelStartController>();
        // Set inside the construction block, before the level starts and the controller begins its
        // timed sequence.
        controller->TutorialLevel = tutorial;
        level.harness().world().EndConstruction();
        // Read directly before level.Start(), so an event raised during the start itself gets time
        // 0.0 exactly.
        start = Engine::Time::time();
        level.Start();
    }

    void RunUntil(double seconds) {
        while (Engine::Time::time() < start + seconds - 1e-6) level.Step();
    }
    int OpenButtons() {
        int open = 0;
        for (RotateButton* button : level.board().RotateButtons) open += button->ButtonActive() ? 1 : 0;
        return open;
    }
    std::vector<double> Times(EventTypes type) const {
        std::vector<double> times;
        for (const EventRecorder::Entry& e : recorder.Of(type)) times.push_back(e.time - start);
        return times;
    }
    std::vector<EventTypes> Order() const {
        std::vector<EventTypes> order;
        for (const EventRecorder::Entry& e : recorder.entries()) order.push_back(e.type);
        return order;
    }

    // Declared before the recorder because members are built in this order and the recorder needs
    // the level's bus.
    BoardLevel level;
    EventRecorder recorder;
    LevelStartController* controller = nullptr;
    double start = 0.0;
};

TEST(LevelStart, TheGoalShowsAtOnceTheButtonsOpenAfterASecondAndTheHudAfterThree) {
    LevelStartRig rig(false);
    EXPECT_EQ(rig.Times(EventTypes::GameFirstGoalPanelOpen), std::vector<double>{0.0});
    // Just short of one second; the next check is one frame past it, which brackets the release.
    rig.RunUntil(0.98);
    EXPECT_EQ(rig.OpenButtons(), 0) << "the board is full, but nothing released the buttons yet";
    rig.RunUntil(1.0 + kFrame);
    EXPECT_EQ(rig.OpenButtons(), 5);
    rig.RunUntil(2.98);
    EXPECT_TRUE(rig.Times(EventTypes::GameFirstGoalPanelClose).empty());
    rig.RunUntil(3.0 + kFrame);
    ASSERT_EQ(rig.Times(EventTypes::GameFirstGoalPanelClose).size(), 1u);
    EXPECT_NEAR(rig.Times(EventTypes::GameFirstGoalPanelClose)[0], 3.0, kFrame);
    EXPECT_EQ(rig.Order(), (std::vector<EventTypes>{EventTypes::GameFirstGoalPanelOpen,
                                                    EventTypes::GameFirstGoalPanelClose, EventTypes::GamePanelsOpen}));
}

TEST(LevelStart, OnATutorialLevelThePanelsRunAsUsualButTheButtonsStayClosed) {
    LevelStartRig rig(true);
    // Four seconds lie past both the button release at one second and the panel change at three,
    // so a late opening would show.
    rig.RunUntil(4.0);
    EXPECT_EQ(rig.OpenButtons(), 0);
    EXPECT_EQ(rig.Order(), (std::vector<EventTypes>{EventTypes::GameFirstGoalPanelOpen,
                                                    EventTypes::GameFirstGoalPanelClose, EventTypes::GamePanelsOpen}));
}

TEST(LevelStart, LeavingTheLevelEarlyDropsWhatWasStillToCome) {
    struct Case {
        double leaveAt;
        int openButtons;
    };
    // Leaving at 0.5 comes before the release, so no button ever opens. Leaving at 2.0 falls
    // between release and panel change: the five buttons stay open, but the close and the game
    // panels never come.
    for (const Case& c : {Case{0.5, 0}, Case{2.0, 5}}) {
        SCOPED_TRACE(c.leaveAt);
        LevelStartRig rig(false);
        rig.RunUntil(c.leaveAt);
        Engine::Destroy(&rig.controller->gameObject());
        rig.RunUntil(4.0);
        EXPECT_EQ(rig.OpenButtons(), c.openButtons);
        EXPECT_EQ(rig.Order(), std::vector<EventTypes>{EventTypes::GameFirstGoalPanelOpen});
    }
}

}  // namespace
}  // namespace TwirlTests
