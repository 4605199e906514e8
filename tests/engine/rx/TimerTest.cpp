/*
 * Checks when Rx::Timer fires, in which order, on which clock, and what cancels it. Most tests let
 * callbacks append letters to the fixture's log and compare the string after a number of 1/64 s
 * frames, so a missing, doubled or misplaced call shows at once. A timer belongs to a component,
 * to an object or to nobody, and its Subscription can be kept, dropped or disposed at any time,
 * even after its world is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "tests/engine/rx/RxTestSupport.h"

using namespace Engine;

using RxTimer = RxWorld;

TEST_F(RxTimer, FiresOnceWhenItsTimeHasCome) {
    Subscription s;
    // Starts as true, so a false afterwards can only have come from inside the callback.
    bool activeInside = true;
    s = Rx::Timer(0.5, *host, [&] {
        log += 't';
        activeInside = s.IsActive();
    });
    // 31/64 s is still short of 0.5; the next frame reaches it exactly.
    Frames(31);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(s.IsActive());
    Frames(1);
    EXPECT_EQ(log, "t");
    EXPECT_FALSE(activeInside);
    EXPECT_FALSE(s.IsActive());
    Frames(64);
    EXPECT_EQ(log, "t");
    EXPECT_EQ(world.scheduler().ActiveCount(), 0u);
}

TEST_F(RxTimer, EndsWithItsOwner) {
    struct Case {
        const char* name;
        bool objectOwner;  // else the Host component
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*end)(GameObject&, Host&);
        bool fires;
    };
    const Case cases[] = {
        {"component disabled", false, [](GameObject&, Host& h) { h.SetEnabled(false); }, false},
        {"component disabled and enabled again", false,
         [](GameObject&, Host& h) {
             h.SetEnabled(false);
             h.SetEnabled(true);
         },
         false},
        {"object deactivated", false, [](GameObject& o, Host&) { o.SetActive(false); }, false},
        {"component destroyed", false, [](GameObject&, Host& h) { Destroy(&h); }, false},
        {"object destroyed", false, [](GameObject& o, Host&) { Destroy(&o); }, false},
        {"object owner deactivated", true, [](GameObject& o, Host&) { o.SetActive(false); }, true},
        {"object owner destroyed", true, [](GameObject& o, Host&) { Destroy(&o); }, false},
    };
    // A component as owner ends the timer when it is disabled, deactivated with its object or
    // destroyed. An object as owner ends it only by being destroyed, so the deactivated one still
    // fires.
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create(c.name);
        Host* h = o->AddComponent<Host>();
        bool fired = false;
        const Subscription s = c.objectOwner ? Rx::Timer(0.25, *o, [&] { fired = true; })
                                             : Rx::Timer(0.25, *h, [&] { fired = true; });
        // 4 frames and the one below make 5/64 s, well before 0.25, so the check of IsActive()
        // cannot mistake a fired timer for a cancelled one.
        Frames(4);
        c.end(*o, *h);
        Frames(1);  // a Destroy takes effect at the end of its frame
        EXPECT_EQ(s.IsActive(), c.fires) << c.name;
        Frames(32);
        EXPECT_EQ(fired, c.fires) << c.name;
        EXPECT_FALSE(s.IsActive()) << c.name;
    }
}

TEST_F(RxTimer, AnOwnerlessTimerRunsUntilDisposed) {
    // The returned handle is thrown away, and the timer fires all the same: losing a Subscription
    // does not cancel it.
    Rx::Timer(0.25, Owner::None(), Note('k'));
    const Subscription dropped = Rx::Timer(0.25, Owner::None(), Note('d'));
    dropped.Dispose();
    // Disposing twice, or disposing a handle that never had a timer, does nothing.
    dropped.Dispose();
    Subscription().Dispose();
    Frames(16);
    EXPECT_EQ(log, "k");
}

TEST_F(RxTimer, DisposingInAnEarlierCallbackOfTheSamePassCancels) {
    Subscription second;
    Rx::Timer(0.1, *host, [&] {
        log += 'a';
        // The second timer is already due when this runs, so the scheduler has to look again
        // before each call.
        second.Dispose();
    });
    second = Rx::Timer(0.2, *host, Note('b'));
    Frames(1, 0.25f);  // both due in one pass
    EXPECT_EQ(log, "a");
}

TEST_F(RxTimer, AStaleHandleNeverDisposesANewerSubscription) {
    const Subscription old = Rx::Timer(0.0, *host, Note('o'));
    Frames(1);
    ASSERT_EQ(log, "o");
    const Subscription fresh = Rx::Timer(0.25, *host, Note('f'));
    // The old timer has fired and its place may be taken by the new one; the old handle must not
    // match it.
    old.Dispose();
    EXPECT_TRUE(fresh.IsActive());
    Frames(16);
    EXPECT_EQ(log, "of");
}

TEST_F(RxTimer, HandlesOutliveTheirWorld) {
    Subscription kept;
    {
        World other;
        // The other world goes away with this timer still pending, so kept refers to a scheduler
        // that no longer exists.
        kept = Rx::Timer(1.0, Owner::None(), [] {});
    }
    Rx::Timer(0.25, *host, Note('m'));
    // Must neither reach the lost world nor touch the timer just made in the fixture's world.
    kept.Dispose();
    EXPECT_FALSE(kept.IsActive());
    Frames(16);
    EXPECT_EQ(log, "m");
}

TEST_F(RxTimer, DueTimeOrderWithTiesInCreationOrder) {
    Rx::Timer(0.3, *host, Note('A'));
    Rx::Timer(0.1, *host, Note('B'));
    Rx::Timer(0.2, *host, Note('C'));
    Rx::Timer(0.1, *host, Note('D'));
    Rx::Interval(0.1, 3, *host, Note('i'));
    Rx::Timer(0.2, *host, Note('E'));
    Frames(1, 0.33f);  // everything falls due in one pass
    // At 0.1 come B, D and i, at 0.2 C, i and E, at 0.3 A and i. The interval keeps its place in
    // creation order, between D and E, for each of its ticks.
    EXPECT_EQ(log, "BDiCiEAi");
}

TEST_F(RxTimer, GameTimeStopsWithTheTimeScaleAndUnscaledDoesNot) {
    struct Case {
        TimeBase base;
        bool fires;
    };
    for (const Case& c : {Case{TimeBase::Scaled, false}, Case{TimeBase::Unscaled, true}}) {
        Time::SetTimeScale(1.0f);
        bool fired = false;
        Rx::Timer(0.25, *host, [&] { fired = true; }, c.base);
        // Stopped only after the timer was made. The 32 frames are 0.5 s of unscaled time, twice
        // what the timer needs, but no game time at all.
        Time::SetTimeScale(0.0f);
        Frames(32);
        EXPECT_EQ(fired, c.fires) << static_cast<int>(c.base);
        Time::SetTimeScale(1.0f);
        Frames(16);
        EXPECT_TRUE(fired) << "runs on once time flows again";
    }
}

TEST_F(RxTimer, ATimerMadeInACallbackWaitsForTheNextPass) {
    Rx::Timer(0.0, *host, [&] {
        log += '1';
        Rx::Timer(0.0, *host, [&] {
            log += '2';
            // A negative delay behaves like zero: it waits for the next frame too.
            Rx::Timer(-1.0, *host, Note('3'));
        });
    });
    // Even with no delay, the callback does not run inside the call that makes the timer.
    EXPECT_EQ(log, "");
    Frames(1);
    EXPECT_EQ(log, "1");
    Frames(1);
    EXPECT_EQ(log, "12");
    Frames(1);
    EXPECT_EQ(log, "123");
}

TEST_F(RxTimer, MadeDuringUpdateItCountsFromThatFrame) {
    struct Arm : Behaviour {
        std::string* log = nullptr;
        bool armed = false;
        void Update() override {
            // Update runs every frame, and without the flag each one would start another timer.
            if (armed) return;
            armed = true;
            Rx::Timer(0.25, *this, [this] { *log += 'x'; });
        }
    };
    // The pointer must be set before the first frame, since the callback writes through it.
    object->AddComponent<Arm>()->log = &log;
    Frames(1);  // armed at 1/64 s
    Frames(15);
    // Armed at 1/64 s, the timer is due at 17/64, so 16 frames are one too few.
    EXPECT_EQ(log, "");
    Frames(1);
    EXPECT_EQ(log, "x");
}
