/*
 * Exercises the timing chain that leads from a detected match through the board refill to the next
 * match check. Tests raise events on a started rig, step its clock and look at which follow-up
 * events were recorded and how long after the noted start. Two waits recur: 0.15 s from a forced
 * detection to the refill, and 0.35 s from a refill to the check it leads to. A hold drops or
 * cancels such waits and ends in a refill of its own, so the order of the raised events matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardFlowChecker.h"
#include "engine/core/GameObject.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/FloatArgs.h"
#include "tests/support/BoardPlayRig.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::BoolArgs;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::FloatArgs;

constexpr double kTolerance = 1e-4;

// The flow is driven here by the events its partners raise; nothing on this
// board matches, so every resolution finds nothing to do.
class FlowCheckerTest : public ::testing::Test {
protected:
    FlowCheckerTest() : rig({"YBTG", "TGOP", "OPYB", "YBTG"}) { rig.StartLevel(); }

    void Detected(bool forceFill) {
        BoolArgs flag(forceFill);
        rig.Raise(EventTypes::MatchDetected, &flag);
    }
    void Hold(float seconds) {
        FloatArgs hold(seconds);
        rig.Raise(EventTypes::SpecialCandyExplosion, &hold);
    }
    // Turns the recorded raise times into offsets from start. The recorder is not filtered here,
    // so an event raised before start would show up as a negative offset and spoil the size
    // checks.
    std::vector<double> Since(EventTypes type, double start) {
        std::vector<double> out;
        for (double t : rig.Times(type)) out.push_back(t - start);
        return out;
    }

    BoardPlayRig rig;
};

TEST_F(FlowCheckerTest, AForcedMatchDetectedRefillsAfterTheWaitAndALaterOneDuringItIsIgnored) {
    const double start = rig.Now();
    Detected(true);
    rig.Step(6);
    Detected(true);  // 0.1 s into the wait: neither restarts nor doubles it
    rig.RunUntil(start, 1.0);
    const auto fills = Since(EventTypes::CheckAndFillBoard, start);
    ASSERT_EQ(fills.size(), 1u);
    // A restarted wait would put the refill at 0.1 + 0.15 = 0.25 s, and a doubled one would give a
    // second entry.
    EXPECT_NEAR(fills[0], 0.15, kTolerance);
    const auto checks = Since(EventTypes::CheckMatch, start);
    ASSERT_EQ(checks.size(), 1u);
    // 0.15 s of waiting plus the 0.35 s that follow the refill.
    EXPECT_NEAR(checks[0], 0.5, kTolerance);
}

TEST_F(FlowCheckerTest, WithoutTheForceFlagAResolutionThatResolvedNothingEndsTheChain) {
    struct Case {
        const char* name;
        Zu::Managers::Events::EventArgs* args;
    };
    BoolArgs no(false);
    FloatArgs notAFlag(1.0f);
    for (const Case& c : {Case{"false", &no}, Case{"another record", &notAFlag}, Case{"no record", nullptr}}) {
        SCOPED_TRACE(c.name);
        // The rig is shared by all three cases, so the counts have to start from zero for each.
        rig.recorder().Clear();
        const double start = rig.Now();
        rig.Raise(EventTypes::MatchDetected, c.args);
        rig.RunUntil(start, 1.0);
        EXPECT_EQ(rig.recorder().Count(EventTypes::CheckAndFillBoard), 0);
        EXPECT_EQ(rig.recorder().Count(EventTypes::CheckMatch), 0);
    }
}

TEST_F(FlowCheckerTest, WhileHeldCountdownsAndDetectionsAreDroppedAndTheHoldEndsWithOneRefill) {
    const double start = rig.Now();
    Hold(0.5f);
    rig.Step(6);
    rig.Raise(EventTypes::StartCountDownToCheckMatch);
    Detected(true);
    rig.RunUntil(start, 1.0);
    const auto fills = Since(EventTypes::CheckAndFillBoard, start);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0], 0.5, kTolerance);
    // The refill's own countdown is the only one that led to a check.
    const auto checks = Since(EventTypes::CheckMatch, start);
    ASSERT_EQ(checks.size(), 1u);
    // The hold ends at 0.5 s and the refill's countdown adds 0.35 s.
    EXPECT_NEAR(checks[0], 0.85, kTolerance);
}

TEST_F(FlowCheckerTest, AHoldCancelsAPendingCountdown) {
    const double start = rig.Now();
    rig.Raise(EventTypes::StartCountDownToCheckMatch);
    rig.Step(12);
    Hold(0.5f);
    rig.RunUntil(start, 1.2);
    const auto checks = Since(EventTypes::CheckMatch, start);
    ASSERT_EQ(checks.size(), 1u);
    // The hold starts 0.2 s in, lasts 0.5 s and ends in a refill, whose check comes 0.35 s later.
    EXPECT_NEAR(checks[0], 0.2 + 0.5 + 0.35, kTolerance);
}

TEST_F(FlowCheckerTest, NoPendingTimerFiresOnceTheCheckerIsDisabled) {
    rig.Raise(EventTypes::StartCountDownToCheckMatch);
    Detected(true);
    rig.flowChecker().SetEnabled(false);
    // 90 frames are 1.5 s, well past both waits started above.
    rig.Step(90);
    EXPECT_EQ(rig.recorder().Count(EventTypes::CheckMatch), 0);
    EXPECT_EQ(rig.recorder().Count(EventTypes::CheckAndFillBoard), 0);

    rig.flowChecker().SetEnabled(true);
    // The same for the hold timer, which would otherwise end in a refill after 0.2 s.
    Hold(0.2f);
    rig.flowChecker().SetEnabled(false);
    rig.Step(60);
    EXPECT_EQ(rig.recorder().Count(EventTypes::CheckAndFillBoard), 0);
}

}  // namespace
}  // namespace TwirlTests
