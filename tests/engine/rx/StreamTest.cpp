/*
 * Covers two streams: Rx::EveryUpdate, which calls back once per frame, and Rx::OnTriggerEnter,
 * which passes a collider's entries through an optional filter to an action. The trigger tests fly
 * a bullet along a row of spheres and record the names it enters, so the list shows both which
 * entries were delivered and in what order. Both streams end when disposed or when their owner is
 * disabled, and a trigger stream may also be ended or replaced from its own callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/rx/RxTestSupport.h"

using namespace Engine;

using RxEveryUpdate = RxWorld;

TEST_F(RxEveryUpdate, RunsOncePerFrameWhateverTheTimeScale) {
    int calls = 0;
    const Subscription s = Rx::EveryUpdate(*host, [&] { ++calls; });
    Frames(3);
    // With game time stopped the frames still run, so the count goes on from 3 to 6.
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(calls, 6);
    s.Dispose();
    Frames(3);
    EXPECT_EQ(calls, 6);
}

TEST_F(RxEveryUpdate, RunsAfterTheDueTimersInCreationOrder) {
    Rx::EveryUpdate(*host, Note('b'));
    Rx::EveryUpdate(*host, Note('c'));
    // Made last but logged first, since due timers run before the update streams of the same
    // frame. The second frame adds only "bc".
    Rx::Timer(0.0, *host, Note('t'));
    Frames(2);
    EXPECT_EQ(log, "tbcbc");
}

TEST_F(RxEveryUpdate, EndsWhenItsOwnerIsDisabled) {
    int calls = 0;
    const Subscription s = Rx::EveryUpdate(*host, [&] { ++calls; });
    Frames(2);
    host->SetEnabled(false);
    EXPECT_FALSE(s.IsActive());
    // Enabling the owner again does not revive a stream that ended with it.
    host->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(RxEveryUpdate, OneMadeInsideAPassStartsInTheNextFrame) {
    Rx::Timer(0.0, *host, [&] {
        log += 't';
        // Timers run before the update streams, so without the rule this one would already run in
        // its first frame and log "te".
        Rx::EveryUpdate(*host, Note('e'));
    });
    Frames(1);
    EXPECT_EQ(log, "t");
    Frames(2);
    EXPECT_EQ(log, "tee");
}

namespace {

// A bullet: a trigger sphere flown through a row of nodes by a physics tween.
class RxTrigger : public RxWorld {
protected:
    static constexpr int kNodeLayer = 8;

    void SetUp() override {
        bullet = GameObject::Create("bullet");
        trigger = bullet->AddComponent<SphereCollider>();
        // With 0.1 here and 0.3 on the nodes, contact begins 0.4 before a node's centre: node1 at
        // x = 2 is entered at 1.6.
        trigger->SetRadius(0.1f);
        trigger->SetIsTrigger(true);
        // The owner is a component apart from the collider, so a test can disable it while the
        // trigger keeps working.
        flier = bullet->AddComponent<Host>();
        for (int i = 1; i <= 4; ++i) Node("node" + std::to_string(i), {2.0f * i, 0, 0}, kNodeLayer);
        // Sits between node2 at 4 and node3 at 6 but on another layer, so only the filter decides
        // whether it shows up.
        Node("decoy", {5.0f, 0, 0}, 3);
    }
    void Node(const std::string& name, glm::vec3 at, int layer) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }
    Subscription Listen() {
        return Rx::OnTriggerEnter(
            *trigger, *flier, [](Collider& c) { return c.layer() == kNodeLayer; },
            [this](Collider& c) { hits.push_back(c.gameObject().name()); });
    }
    // At 10 units per second along x, as a bullet's speed-based physics tween.
    void Fly() {
        // SetSpeedBased makes the 10.0f a speed and not a duration. The 10 units then take one
        // second, and a run of 1.5 s covers the whole flight.
        Tweens::Move(bullet->transform(), {10, 0, 0}, 10.0f).SetSpeedBased().SetUpdateInPhysics().SetEase(Ease::Linear);
    }

    GameObject* bullet = nullptr;
    SphereCollider* trigger = nullptr;
    Host* flier = nullptr;
    std::vector<std::string> hits;
};

}  // namespace

TEST_F(RxTrigger, DeliversTheEntriesThatPassTheFilter) {
    Listen();
    Fly();
    world.RunFor(1.5);
    EXPECT_EQ(hits, (std::vector<std::string>{"node1", "node2", "node3", "node4"}));
}

TEST_F(RxTrigger, AnUnfilteredStreamSeesEveryEntry) {
    // A null filter lets every entry through, the decoy included.
    Rx::OnTriggerEnter(*trigger, *flier, nullptr, [this](Collider& c) { hits.push_back(c.gameObject().name()); });
    Fly();
    world.RunFor(1.5);
    EXPECT_EQ(hits, (std::vector<std::string>{"node1", "node2", "decoy", "node3", "node4"}));
}

TEST_F(RxTrigger, EndsWhenDisposed) {
    const Subscription s = Listen();
    Fly();
    world.RunFor(0.5);  // past node1 and node2 at 10 units per second
    // At x = 5 the bullet has also touched the decoy, which the filter drops, so the count is
    // still 2.
    ASSERT_EQ(hits.size(), 2u);
    s.Dispose();
    EXPECT_FALSE(s.IsActive());
    world.RunFor(1.0);
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(RxTrigger, EndsWhenItsOwnerIsDisabled) {
    const Subscription s = Listen();
    Fly();
    world.RunFor(0.5);
    ASSERT_EQ(hits.size(), 2u);
    flier->SetEnabled(false);
    EXPECT_FALSE(s.IsActive());
    flier->SetEnabled(true);
    world.RunFor(1.0);
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(RxTrigger, ADestroyedColliderTakesItsListenerAlong) {
    const Subscription s = Listen();
    // Collider and owner both sit on the bullet and go at once, which leaves s as a handle to a
    // stream that has already ended.
    DestroyImmediate(bullet);
    s.Dispose();  // must not reach the destroyed collider
    EXPECT_FALSE(s.IsActive());
}

TEST_F(RxTrigger, AStreamEndedInsideItsOwnCallbackHearsNothingMore) {
    // Ended by the action: the entry that ended it is the last one heard.
    Subscription s;
    s = Rx::OnTriggerEnter(*trigger, *flier, nullptr, [&](Collider& c) {
        hits.push_back(c.gameObject().name());
        s.Dispose();
    });
    // Ended by the filter: the action never runs.
    Subscription filtered;
    int filteredActions = 0;
    filtered = Rx::OnTriggerEnter(
        *trigger, *flier,
        [&](Collider&) {
            // Returning true after the disposal is the point: the passed filter must not lead to
            // the action any more.
            filtered.Dispose();
            return true;
        },
        [&](Collider&) { ++filteredActions; });
    Fly();
    world.RunFor(1.5);
    EXPECT_EQ(hits, (std::vector<std::string>{"node1"}));
    EXPECT_EQ(filteredActions, 0);
    // Streams ended from inside a callback must leave no entry behind in the scheduler.
    EXPECT_EQ(world.scheduler().ActiveCount(), 0u);
}

TEST_F(RxTrigger, AStreamReArmedInsideItsCallbackHandsOverToTheNewOne) {
    // As a pooled bullet re-opens its trigger: the new stream takes the old
    // one's place in the scheduler and must keep its own callbacks.
    Subscription s;
    s = Rx::OnTriggerEnter(*trigger, *flier, nullptr, [&](Collider& c) {
        hits.push_back("first " + c.gameObject().name());
        s.Dispose();
        // The new callbacks use the fixture's hits and nothing that belongs to the callback being
        // replaced. The entry of node1 is not delivered a second time, so "second" starts at
        // node2.
        s = Rx::OnTriggerEnter(*trigger, *flier, [](Collider& o) { return o.layer() == kNodeLayer; },
                               [&](Collider& o) { hits.push_back("second " + o.gameObject().name()); });
    });
    Fly();
    world.RunFor(1.5);
    EXPECT_EQ(hits, (std::vector<std::string>{"first node1", "second node2", "second node3", "second node4"}));
    EXPECT_TRUE(s.IsActive());
}
