/*
 * Checks the rules that end a level: moves count down to a loss, and explosions count down tasks
 * to a win. RulesLevel sets up the listener on a level without candies, writes the move limit and
 * tasks into the level data, starts the level and raises moves and explosions by hand. RulesProbe
 * turns what the listener raises into text lines, so one comparison checks both values and order.
 * The last test uses a full board to show how the loss relates in time to the turn that causes it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/LevelData.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "framework/events/IntArgs.h"
#include "rules/LevelWinLoseListener.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/BoardPlayRig.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventManager;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::ExplosionNodeInfoArgs;
using Zu::Managers::Events::IntArgs;

// What the rules raise, in order, written as short lines:
// "moves 3", "fail", "task 7 left 2", "win".
class RulesProbe {
public:
    explicit RulesProbe(EventManager& bus) {
        bus.Register(EventTypes::SetMoveInfo, {this, &RulesProbe::Moves}, false);
        bus.Register(EventTypes::LevelFail, {this, &RulesProbe::Fail}, false);
        bus.Register(EventTypes::UpdateTask, {this, &RulesProbe::Task}, false);
        bus.Register(EventTypes::WinGameAndRewardedStart, {this, &RulesProbe::Win}, false);
    }
    std::vector<std::string> lines;

private:
    // The cast to a reference throws when the record is not an IntArgs, so a wrong record type
    // fails the test.
    void Moves(EventArgs* args) { lines.push_back("moves " + std::to_string(dynamic_cast<IntArgs&>(*args).value)); }
    // Telling the two apart makes a plain "fail" in an expected list also state that the event
    // carried no record; Win does the same.
    void Fail(EventArgs* args) { lines.push_back(args ? "fail with a record" : "fail"); }
    // The kind is written as its enum number, so the expected lines depend on the enum's order. A
    // special box task that reaches zero gives "task 12 left 0 special".
    void Task(EventArgs* args) {
        const auto& info = dynamic_cast<ExplosionNodeInfoArgs&>(*args);
        lines.push_back("task " + std::to_string(static_cast<int>(info.ExplosionCandyObjectType)) + " left " +
                        std::to_string(info.ExplosionCount) + (info.SpecialTaskCandy ? " special" : ""));
    }
    void Win(EventArgs* args) { lines.push_back(args ? "win with a record" : "win"); }
};

constexpr CandyObjectType kRed = CandyObjectType::RedCandy;    // 5
constexpr CandyObjectType kBox = CandyObjectType::BoxOneSpecialTaskCandy;  // 12

// The rules alone on a level without candies; events are raised by hand.
class RulesLevel {
public:
    // The probe is registered here, before StartWith starts the level, so the first "moves" line
    // is caught.
    RulesLevel() : level(Options()), probe(level.bus()) {
        level.harness().world().BeginConstruction();
        listener = Engine::GameObject::Create("LevelWinLoseListener", &level.levelRoot().transform())
                       ->AddComponent<LevelWinLoseListener>();
        level.harness().world().EndConstruction();
    }

    // The level data is filled before Start because the move limit is announced, and the tasks are
    // taken up, at the start.
    void StartWith(int moves, std::vector<TaskInfos> tasks) {
        level.levelData().MoveCount = moves;
        level.levelData().TaskInfos = std::move(tasks);
        level.Start();
    }
    void Move() { level.bus().InvokeEvent(EventTypes::PlayerMove); }
    // The record lives on the stack and is valid only during the call. The node is the same for
    // every explosion; the tests vary kind, count and the special flag.
    void Explode(CandyObjectType kind, int count = 1, bool specialTask = false) {
        ExplosionNodeInfoArgs args(kind, &level.node(0, 0), specialTask, count);
        level.bus().InvokeEvent(EventTypes::ExplosionNode, &args);
    }

    BoardLevel level;
    RulesProbe probe;
    LevelWinLoseListener* listener = nullptr;

private:
    static BoardLevelOptions Options() {
        BoardLevelOptions options;
        options.withStartCreator = false;
        return options;
    }
};

TEST(Rules, TheMoveLimitIsAnnouncedAtStartAndEveryMoveCountsDownToTheLoss) {
    RulesLevel r;
    r.StartWith(3, {{kRed, 5}});
    r.Move();
    r.Move();
    EXPECT_EQ(r.listener->GetMoveCount(), 1);
    // The third move raises two events: the counter reaches 0 first, and the loss follows.
    r.Move();
    EXPECT_EQ(r.probe.lines, (std::vector<std::string>{"moves 3", "moves 2", "moves 1", "moves 0", "fail"}));
    EXPECT_EQ(r.listener->GetMoveCount(), 0);
}

TEST(Rules, AMoveLimitOfOneLosesOnTheFirstMove) {
    RulesLevel r;
    r.StartWith(1, {{kRed, 5}});
    r.Move();
    EXPECT_EQ(r.probe.lines, (std::vector<std::string>{"moves 1", "moves 0", "fail"}));
}

TEST(Rules, ExplosionsCountDownTheirTaskAndTheLastOneWinsBeforeItsUpdate) {
    RulesLevel r;
    r.StartWith(10, {{kRed, 2}, {kBox, 1}});
    r.Explode(kRed);
    r.Explode(kBox, 1, true);
    // After the box is done, red still has one left, so there is no win yet. This explosion brings
    // red to 0, and the win is raised before the update that reports the 0.
    r.Explode(kRed);
    EXPECT_EQ(r.probe.lines, (std::vector<std::string>{"moves 10", "task 5 left 1", "task 12 left 0 special", "win",
                                                     "task 5 left 0"}));
    EXPECT_EQ(r.listener->TaskInfos.at(kRed), 0);
}

TEST(Rules, ACountNeverGoesBelowZero) {
    RulesLevel r;
    r.StartWith(10, {{kRed, 2}, {kBox, 3}});
    // Five explosions against a count of 2 would give -3; the count stops at 0. The box task still
    // has 3 open, so the level is not won.
    r.Explode(kRed, 5);
    EXPECT_EQ(r.listener->TaskInfos.at(kRed), 0);
    EXPECT_EQ(r.probe.lines.back(), "task 5 left 0");
}

TEST(Rules, KindsThatAreNoTaskOrWhoseTaskIsDoneRaiseNothing) {
    RulesLevel r;
    r.StartWith(10, {{kRed, 1}, {kBox, 2}});
    r.Explode(kRed);
    // Drops the start and the first update, so what follows is judged alone. The box task is still
    // open, so the silence cannot come from a win.
    r.probe.lines.clear();
    r.Explode(kRed);
    r.Explode(CandyObjectType::BlueCandy);
    EXPECT_TRUE(r.probe.lines.empty());
}

TEST(Rules, AfterTheWinExplosionsRaiseNoUpdateAndTheWinComesOnce) {
    RulesLevel r;
    r.StartWith(10, {{kRed, 1}});
    r.Explode(kRed);
    r.probe.lines.clear();
    r.Explode(kRed);
    r.Explode(kBox);
    EXPECT_TRUE(r.probe.lines.empty());
    // Asks for the check directly while every task stands at zero; the win must still not be
    // raised a second time.
    r.listener->CheckWin();
    EXPECT_TRUE(r.probe.lines.empty());
}

TEST(Rules, ALevelWithoutOpenTasksNeverWins) {
    struct Case {
        const char* name;
        std::vector<TaskInfos> tasks;
    };
    // With no open task, a plain "everything is at zero" test would hold from the start. The
    // explosions of three kinds must not turn that into a win.
    for (const Case& c : {Case{"no tasks", {}}, Case{"tasks at zero or less", {{kRed, 0}, {kBox, -2}}}}) {
        SCOPED_TRACE(c.name);
        RulesLevel r;
        r.StartWith(7, c.tasks);
        for (CandyObjectType kind : {kRed, kBox, CandyObjectType::BlueCandy}) r.Explode(kind);
        EXPECT_EQ(r.probe.lines, std::vector<std::string>{"moves 7"});
    }
}

TEST(Rules, AKindListedTwiceHasItsCountsSummed) {
    RulesLevel r;
    r.StartWith(10, {{kRed, 1}, {kRed, 2}});
    // The two entries sum to 3, and 3 - 2 leaves 1. Had either entry been kept alone, the count
    // would be 0.
    r.Explode(kRed, 2);
    EXPECT_EQ(r.probe.lines.back(), "task 5 left 1");
}

// The full board: the last move's loss comes inside its PlayerMove, before
// the candies move, and the match it forms is never checked.
TEST(RulesOnTheBoard, TheLastMovesLossComesBeforeItsMatchesWhichNeverCount) {
    // Turning the upper left four moves them one place clockwise as written here: R Y over R B
    // becomes R R over B Y. The top row then reads RRRR, which would meet the task of four reds if
    // it were checked.
    BoardPlayRig rig({"RYRR", "RBTG", "TGBY", "YBTG"});
    rig.level().levelData().MoveCount = 1;
    rig.level().levelData().TaskInfos = {{kRed, 4}};
    rig.level().harness().world().BeginConstruction();
    Engine::GameObject::Create("LevelWinLoseListener", &rig.level().levelRoot().transform())
        ->AddComponent<LevelWinLoseListener>();
    rig.level().harness().world().EndConstruction();
    RulesProbe probe(rig.level().bus());
    rig.StartLevel();

    // Reads the watched node at the very moment of the loss. Node (0, 1) holds yellow before the
    // turn and red after it, so the colour tells whether the candies had already moved.
    struct AtFail {
        Node* watched;
        CandyObjectType seen = CandyObjectType::None;
        void Handle(EventArgs*) { seen = watched->GetCandyObjectType(); }
    } atFail{&rig.NodeAt(0, 1)};
    rig.level().bus().Register(EventTypes::LevelFail, {&atFail, &AtFail::Handle}, false);

    rig.ButtonAt(0, 0).ChangeNode();
    EXPECT_EQ(atFail.seen, CandyObjectType::YellowCandy) << "the candies had not moved yet";
    // Gives the turn time to finish and any explosion time to happen, so the zero count below
    // means something.
    rig.Step(120);
    EXPECT_EQ(rig.Rows().front(), "RRRR") << "the turn still formed its row";
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNode), 0);
    EXPECT_EQ(probe.lines, (std::vector<std::string>{"moves 1", "moves 0", "fail"}));
}

}  // namespace
}  // namespace TwirlTests
