/*
 * Pins down what a tween handle may do over its life: while the tween runs, after it has ended,
 * after its slot has gone to another tween, and after its world is gone. Counters hooked to the
 * update and completion callbacks show whether a kill was silent or completed the tween, and later
 * frames show that nothing more happens. The last cases tie a tween to an object or component,
 * whose destruction ends it without a completion.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;

namespace {

struct Counters {
    int updates = 0;
    int completions = 0;
};

// The callbacks hold the counters by reference, so these have to outlive the last frame in which
// the tween can run.
Tween Counted(Tween tween, Counters& c) {
    return tween.OnUpdate([&c] { ++c.updates; }).OnComplete([&c] { ++c.completions; });
}

}  // namespace

using TweenKill = TweenWorld;

TEST_F(TweenKill, KillStopsWhereTheValueStandsWithoutCallbacks) {
    Counters c;
    const Tween t = Counted(Tweens::LocalMove(transform, {8, 0, 0}, 1.0f).SetEase(Ease::Linear), c);
    RunTo(0.25);
    t.Kill();
    // Taken after the kill, so an update fired by Kill itself would go unnoticed here; the later
    // frames must add none.
    const int updates = c.updates;
    RunTo(2.0);
    EXPECT_EQ(transform.localPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(c.updates, updates);
    EXPECT_EQ(c.completions, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenKill, KillWithCompletionJumpsToTheEndAndCompletesOnce) {
    struct Case {
        const char* name;
        float delay;  // killed while waiting, or while running
    };
    for (const Case& k : {Case{"running", 0.0f}, Case{"waiting", 5.0f}}) {
        // The first case leaves the object at 8, where the second would pass its position check
        // without moving.
        transform.SetLocalPosition({0, 0, 0});
        Counters c;
        const Tween t = Counted(Tweens::LocalMove(transform, {8, 0, 0}, 1.0f).SetDelay(k.delay), c);
        Frames(4);
        const int updates = c.updates;
        t.Kill(true);
        EXPECT_EQ(transform.localPosition(), glm::vec3(8, 0, 0)) << k.name;
        // The jump to the end counts as one change, so OnUpdate fires once more, even for the
        // tween that was still waiting.
        EXPECT_EQ(c.updates, updates + 1) << k.name;
        EXPECT_EQ(c.completions, 1) << k.name;
        t.Kill(true);
        t.Kill();
        Frames(80);
        EXPECT_EQ(c.completions, 1) << k.name;
        EXPECT_FALSE(t.IsActive()) << k.name;
    }
}

TEST_F(TweenKill, KillingAFinishedOrEmptyHandleIsHarmless) {
    Counters c;
    const Tween t = Counted(Tweens::Scale(transform, glm::vec3(2), 0.25f), c);
    RunTo(0.5);
    ASSERT_EQ(c.completions, 1);
    t.Kill(true);
    t.Kill();
    // A default-made handle refers to no tween: Kill does nothing, and the queries answer false
    // and 0.
    Tween().Kill(true);
    EXPECT_EQ(c.completions, 1);
    EXPECT_FALSE(Tween().IsActive());
    EXPECT_EQ(Tween().Duration(), 0.0f);
}

TEST_F(TweenKill, AStaleHandleNeverTouchesTheTweenInItsSlot) {
    const Tween old = Tweens::LocalMove(transform, {1, 0, 0}, 1.0f);
    old.Kill();
    Frames(1);  // the slot is released and will be reused
    Counters c;
    const Tween fresh = Counted(Tweens::Scale(transform, glm::vec3(2), 1.0f), c);
    old.Kill(true);
    // Had the delay reached the new tween, it could not complete by the time checked below.
    old.SetDelay(9.0f).OnComplete([] { FAIL() << "stale handle reached a new tween"; });
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    // The new tween was made one frame in, so its second ends at 1 + 1/64.
    RunTo(1.0 + kFrame);
    EXPECT_EQ(c.completions, 1);
    EXPECT_EQ(transform.localScale(), glm::vec3(2));
}

TEST_F(TweenKill, AHandleFromAnEarlierWorldIsInert) {
    Tween kept;
    {
        World other;
        GameObject* o = GameObject::Create("o");
        kept = Tweens::Scale(o->transform(), glm::vec3(2), 1.0f);
        EXPECT_TRUE(kept.IsActive());
    }
    Counters c;
    // Both tweens are the first of their world, so a handle that identified its tween by position
    // alone would reach this one.
    const Tween mine = Counted(Tweens::Scale(transform, glm::vec3(3), 1.0f), c);
    kept.Kill(true);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_TRUE(mine.IsActive());
    EXPECT_EQ(c.completions, 0);
}

TEST_F(TweenKill, ACallbackMayKillTweensOfTheSamePass) {
    Counters victim;
    Tween second;
    // Captured by reference because second is assigned only on the next line. This tween has to be
    // made first, so that it runs ahead of its victim within a pass.
    Tweens::Scale(transform, glm::vec3(2), 0.25f).OnComplete([&] { second.Kill(); });
    second = Counted(Tweens::LocalMove(transform, {1, 0, 0}, 0.25f), victim);
    const int before = victim.updates;
    RunTo(0.25);
    // 0.25 s is 16 passes. In the 16th the first tween completes and kills the second before its
    // turn, leaving 15 updates and no completion.
    EXPECT_EQ(victim.updates, before + 15);  // skipped in the pass that killed it
    EXPECT_EQ(victim.completions, 0);
}

using TweenTarget = TweenWorld;

TEST_F(TweenTarget, ATweenWhoseObjectIsDestroyedEndsSilently) {
    struct Case {
        const char* name;
        bool immediate;
    };
    for (const Case& k : {Case{"Destroy", false}, Case{"DestroyImmediate", true}}) {
        GameObject* doomed = GameObject::Create("doomed");
        Counters c;
        const Tween t = Counted(Tweens::PunchScale(doomed->transform(), glm::vec3(1), 1.0f), c);
        Frames(2);
        const int updates = c.updates;
        if (k.immediate)
            DestroyImmediate(doomed);
        else
            Destroy(doomed);
        Frames(1);  // a deferred Destroy finishes at the end of this frame
        Frames(80);
        EXPECT_FALSE(t.IsActive()) << k.name;
        // The deferred Destroy leaves the object alive for one more frame, so one more update is
        // allowed.
        EXPECT_LE(c.updates, updates + 1) << k.name;
        EXPECT_EQ(c.completions, 0) << k.name;
        t.Kill(true);
        EXPECT_EQ(c.completions, 0) << k.name;
        EXPECT_EQ(Active(), 0u) << k.name;
    }
}

TEST_F(TweenTarget, AGetterSetterTweenTiedToAComponentStopsWithIt) {
    struct Fader : Component {
        float alpha = 1.0f;
    };
    Fader* fader = object->AddComponent<Fader>();
    // Kept outside the component, so the count can still be read once the fader is gone.
    auto writes = std::make_shared<int>(0);
    // The tween sees only two functions and cannot tell that they use the fader. SetTarget makes
    // that link; without it the setter would go on writing to a destroyed component.
    const Tween t = Tweens::To([fader] { return fader->alpha; },
                               [fader, writes](float a) {
                                   fader->alpha = a;
                                   ++*writes;
                               },
                               0.0f, 1.0f)
                        .SetTarget(*fader);
    Frames(4);
    ASSERT_EQ(*writes, 4);
    Destroy(fader);
    Frames(1);
    Frames(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(*writes, 5);  // the frame of the Destroy call still ran
}
