/*
 * Pins down how the event bus keeps handlers per event kind and dispatches to them, including
 * duplicates, changes made during a dispatch, nested raises and exceptions. Listeners write their
 * tag to one shared log, and their react hook lets a handler act on the bus in the middle of a
 * dispatch. A handler registered with true as the last argument lasts only until a level end, when
 * a sweep removes it. OnStationary has a list of its own beside the table of kinds, with its own
 * calls to register, unregister and run.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"
#include "framework/events/Vector3Args.h"
#include "tests/framework/HubHarness.h"

namespace {

using TwirlTests::Listener;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventManager;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::IntArgs;
using Zu::Managers::Events::Vector3Args;
using Log = std::vector<std::string>;

class EventBus : public ::testing::Test {
protected:
    EventBus() { bus.Initialize(); }

    EventManager bus;
    // Declared above the listeners because they are constructed from it and members are built in
    // declaration order. A listener logs its tag before it runs react, so a handler that throws or
    // raises again still leaves its own entry first.
    Log log;
    Listener a{log, "a"};
    Listener b{log, "b"};
    Listener c{log, "c"};
};

TEST_F(EventBus, CallsHandlersInRegistrationOrderWithOneRecord) {
    bus.Register(EventTypes::CheckMatch, b.handler(), false);
    bus.Register(EventTypes::CheckMatch, a.handler(), false);
    bus.Register(EventTypes::CheckMatch, c.handler(), true);
    IntArgs args(7);
    bus.InvokeEvent(EventTypes::CheckMatch, &args);
    EXPECT_EQ(log, (Log{"b", "a", "c"}));
    // Comparing addresses shows that the handlers get the raiser's own record and not a copy of
    // it.
    EXPECT_EQ(a.lastArgs, &args);
    EXPECT_EQ(c.lastArgs, &args);
}

TEST_F(EventBus, KindsAreIndependentAndAKindWithoutHandlersIsSilent) {
    bus.Register(EventTypes::CheckMatch, a.handler(), false);
    bus.InvokeEvent(EventTypes::ProgressChange);
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus.HandlerCount(EventTypes::ProgressChange), 0u);
}

TEST_F(EventBus, HandlerRegisteredTwiceIsCalledTwiceUntilUnregisteredOnce) {
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a", "a"}));
    // Removes one of the two equal registrations, so the next raise still reaches the listener
    // once.
    bus.Unregister(EventTypes::PlayerMove, a.handler());
    log.clear();
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventBus, UnregisterRemovesTheLastEqualRegistration) {
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    bus.Register(EventTypes::PlayerMove, b.handler(), false);
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    // From a, b, a the last a goes and a, b remains; removing the first one would leave b, a.
    bus.Unregister(EventTypes::PlayerMove, a.handler());
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(EventBus, UnregisteringWhatIsNotRegisteredChangesNothing) {
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    // The calls cover a handler that was not registered, a kind that has no handlers, and a second
    // removal of a handler that is already gone.
    bus.Unregister(EventTypes::PlayerMove, b.handler());
    bus.Unregister(EventTypes::CheckMatch, a.handler());
    bus.Unregister(EventTypes::PlayerMove, a.handler());
    bus.Unregister(EventTypes::PlayerMove, a.handler());
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus.HandlerCount(EventTypes::PlayerMove), 0u);
}

// Handlers are equal exactly when they bind the same method to the same object.
struct Base {
    virtual ~Base() = default;
    virtual void Hit(EventArgs*) {}
    // Has the same signature as Hit, so nothing but the method itself can tell their handlers
    // apart.
    void Miss(EventArgs*) {}
};
struct Derived : Base {};

TEST(EventHandlerEquality, SameMethodOnSameObjectOnly) {
    Derived one;
    Derived two;
    const EventHandler hit(&one, &Base::Hit);
    EXPECT_TRUE(hit == EventHandler(&one, &Base::Hit)) << "rebuilt from the same pair";
    EXPECT_TRUE(hit == EventHandler(static_cast<Base*>(&one), &Base::Hit)) << "through the base pointer";
    EXPECT_FALSE(hit == EventHandler(&two, &Base::Hit)) << "another object";
    EXPECT_FALSE(hit == EventHandler(&one, &Base::Miss)) << "another method";
}

TEST_F(EventBus, RebuiltHandlerUnregistersTheFirst) {
    // Both handlers bind the same listener, so the removal has to compare the method as well as
    // the object.
    bus.Register(EventTypes::PlayerMove, EventHandler(&a, &Listener::Handle), false);
    bus.Register(EventTypes::PlayerMove, EventHandler(&a, &Listener::Other), false);
    bus.Unregister(EventTypes::PlayerMove, EventHandler(&a, &Listener::Handle));
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a other"}));
}

TEST_F(EventBus, HandlerAddedDuringADispatchJoinsFromTheNextOne) {
    // The dispatch in progress does not pick up b, so a handler may register others without
    // changing the set being called.
    a.react = [&](EventArgs*) { bus.Register(EventTypes::PlayerMove, b.handler(), false); };
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a"}));
    // Without this the second raise would register b yet again.
    a.react = nullptr;
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a", "a", "b"}));
}

TEST_F(EventBus, HandlerRemovedDuringADispatchIsStillCalledByIt) {
    // The hook stays set for the second raise, where unregistering the absent b does nothing. A
    // handler must expect one more call if it is removed while its kind is being dispatched.
    a.react = [&](EventArgs*) { bus.Unregister(EventTypes::PlayerMove, b.handler()); };
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    bus.Register(EventTypes::PlayerMove, b.handler(), false);
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a", "b"}));
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"a", "b", "a"}));
}

TEST_F(EventBus, NestedRaiseFinishesBeforeTheOuterGoesOn) {
    bool nested = false;
    a.react = [&](EventArgs*) {
        // Stops the inner PlayerMove, which calls this same handler, from raising itself without
        // end.
        if (nested) return;
        nested = true;
        bus.InvokeEvent(EventTypes::CheckMatch);  // c
        bus.InvokeEvent(EventTypes::PlayerMove);  // a, b again
    };
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    bus.Register(EventTypes::PlayerMove, b.handler(), false);
    bus.Register(EventTypes::CheckMatch, c.handler(), false);
    bus.InvokeEvent(EventTypes::PlayerMove);
    // The outer a comes first, then c from the nested CheckMatch, then a and b from the nested
    // PlayerMove, and at last the outer b.
    EXPECT_EQ(log, (Log{"a", "c", "a", "b", "b"}));
}

TEST_F(EventBus, ThrowingHandlerEndsTheDispatchAndReachesTheRaiser) {
    b.react = [](EventArgs*) { throw std::runtime_error("broken handler"); };
    bus.Register(EventTypes::PlayerMove, a.handler(), false);
    bus.Register(EventTypes::PlayerMove, b.handler(), false);
    bus.Register(EventTypes::PlayerMove, c.handler(), false);
    EXPECT_THROW(bus.InvokeEvent(EventTypes::PlayerMove), std::runtime_error);
    // The bus does not catch the exception, so c, registered after the broken handler, is not
    // reached.
    EXPECT_EQ(log, (Log{"a", "b"}));
}

// The level-end sweep, for both kinds that run it.
class LevelEndSweep : public EventBus, public ::testing::WithParamInterface<EventTypes> {};

TEST_P(LevelEndSweep, AutoHandlerHearsTheLevelEndThatRemovesItAndNotTheNext) {
    bus.Register(GetParam(), a.handler(), true);
    bus.Register(GetParam(), b.handler(), false);
    // The sweep drops a during this raise, yet a is still called by it. The second raise adds b
    // alone, which gives a, b, b.
    bus.InvokeEvent(GetParam());
    EXPECT_EQ(log, (Log{"a", "b"}));
    bus.InvokeEvent(GetParam());
    EXPECT_EQ(log, (Log{"a", "b", "b"}));
    // The record of automatic registrations has to empty together with the handlers, leaving
    // nothing for a later sweep to act on.
    EXPECT_TRUE(bus.autoUnregisterEvents.empty());
}

TEST_P(LevelEndSweep, RunsBeforeEveryOtherHandler) {
    // A manager's level-end handler raises a level event: the level's
    // automatic handler is already gone.
    a.react = [&](EventArgs*) { bus.InvokeEvent(EventTypes::CheckMatch); };
    bus.Register(GetParam(), a.handler(), false);
    bus.Register(EventTypes::CheckMatch, c.handler(), true);
    // The handler a raises CheckMatch from inside this dispatch. Had the sweep run after the
    // handlers, c would still be registered and the log would read a, c.
    bus.InvokeEvent(GetParam());
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_P(LevelEndSweep, RemovesAutoRegistrationsOfEveryKindAndKeepsPermanentOnes) {
    bus.Register(EventTypes::CheckMatch, a.handler(), true);
    bus.Register(EventTypes::PlayerMove, a.handler(), true);
    bus.Register(EventTypes::PlayerMove, b.handler(), false);
    // No handler is registered for the level end itself, so this raise logs nothing and the single
    // b comes from PlayerMove below.
    bus.InvokeEvent(GetParam());
    bus.InvokeEvent(EventTypes::CheckMatch);
    bus.InvokeEvent(EventTypes::PlayerMove);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_P(LevelEndSweep, HandlerUnregisteredByHandLeavesTheSweepNothingToDo) {
    bus.Register(EventTypes::CheckMatch, a.handler(), true);
    bus.Register(EventTypes::CheckMatch, b.handler(), false);
    // With a already gone, the sweep must not take another handler of the same kind in its place,
    // so b has to remain.
    bus.Unregister(EventTypes::CheckMatch, a.handler());
    bus.InvokeEvent(GetParam());
    bus.InvokeEvent(EventTypes::CheckMatch);
    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_EQ(bus.HandlerCount(EventTypes::CheckMatch), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothLevelEnds, LevelEndSweep,
                         ::testing::Values(EventTypes::LevelFinish, EventTypes::LevelRestart));

TEST_F(EventBus, OnStationaryListIsSeparateFromTheTableKind) {
    bus.RegisterOnStationary(a.handler(), false);
    bus.Register(EventTypes::OnStationary, b.handler(), false);
    Vector3Args at(1.0f, 2.0f, 3.0f);
    // Reaches the separate list alone, just as InvokeEvent with the OnStationary kind below
    // reaches the table alone.
    bus.RunOnStationary(&at);
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(a.lastArgs, &at);
    bus.InvokeEvent(EventTypes::OnStationary, &at);
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(EventBus, OnStationaryAutoRegistrationsEndWithTheLevel) {
    bus.RegisterOnStationary(a.handler(), true);
    bus.RegisterOnStationary(b.handler(), false);
    bus.InvokeEvent(EventTypes::LevelFinish);
    Vector3Args at;
    bus.RunOnStationary(&at);
    EXPECT_EQ(log, (Log{"b"}));
    // Holds just the automatic registrations of the separate list: b is permanent and still
    // called, yet the container is empty.
    EXPECT_TRUE(bus.fastEvents.empty());
}

TEST_F(EventBus, UnregisterOnStationaryAlsoForgetsTheAutoEntry) {
    bus.RegisterOnStationary(a.handler(), true);
    bus.RegisterOnStationary(b.handler(), true);
    bus.UnregisterOnStationary(a.handler());
    // Removing a has to drop its automatic entry too, which leaves b's entry as the only one, at
    // index 0.
    ASSERT_EQ(bus.fastEvents.size(), 1u);
    EXPECT_TRUE(bus.fastEvents[0].callback == b.handler());
    Vector3Args at;
    bus.RunOnStationary(&at);
    EXPECT_EQ(log, (Log{"b"}));
}

}  // namespace
