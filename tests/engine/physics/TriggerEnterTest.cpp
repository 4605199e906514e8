/*
 * Checks when trigger colliders report that they have entered another collider. Bullets are moved
 * by a component in the physics step, rows of node colliders stand in their path, and listeners
 * log the names of what was entered. Fast bullets jump over nodes within one step, so the whole
 * path between two steps has to be examined and not just the end points. Other tests cover
 * contacts that end and restart, listeners that change things during a report, and objects that
 * are switched off or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

// Moves its object in the physics step, as a tween set to the physics step
// moves a bullet.
class Mover : public Behaviour {
public:
    glm::vec3 velocity{0.0f};
    // The distance per step depends on the fixed step and not on the frame length: at 200 units
    // per second and 0.02 seconds it is 4 units.
    void FixedUpdate() override {
        transform().SetPosition(transform().position() + velocity * Time::fixedDeltaTime());
    }
};

enum class Shape { Sphere, Box };

// size is the distance from the centre to the surface for both shapes: the radius of the sphere,
// or half the edge of the box, hence the doubling.
Collider* AddCollider(GameObject& o, Shape shape, float size) {
    if (shape == Shape::Sphere) {
        auto* c = o.AddComponent<SphereCollider>();
        c->SetRadius(size);
        return c;
    }
    auto* c = o.AddComponent<BoxCollider>();
    c->SetSize(glm::vec3(size * 2.0f));
    return c;
}

GameObject* MakeObject(const std::string& name, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    return o;
}

// The listener keeps a reference to log, so the log must stay alive for as long as the collider
// can report. Names are read at the moment of the report.
void Record(Collider& c, std::vector<std::string>& log) {
    c.AddTriggerEnterListener([&log](Collider& other) { log.push_back(other.gameObject().name()); });
}

struct Bullet {
    GameObject* object;
    Collider* trigger;
    Mover* mover;
};

// A zero velocity gives a trigger that stays where it is put, which several tests use to move
// things by hand.
Bullet MakeBullet(glm::vec3 position, glm::vec3 velocity, Shape shape = Shape::Sphere, float size = 0.2f) {
    GameObject* o = MakeObject("bullet", position);
    Collider* trigger = AddCollider(*o, shape, size);
    trigger->SetIsTrigger(true);
    auto* mover = o->AddComponent<Mover>();
    mover->velocity = velocity;
    return {o, trigger, mover};
}

// Node spheres of radius 0.3, one unit apart along direction, the first one
// unit from the origin.
std::vector<Collider*> MakeRow(int count, glm::vec3 direction, Shape shape = Shape::Sphere,
                               glm::vec3 euler = glm::vec3(0.0f)) {
    // Counts from 1, so the number in a name is also the distance from the origin. RowNames
    // produces the same names in the same order.
    std::vector<Collider*> row;
    for (int i = 1; i <= count; ++i) {
        GameObject* o = MakeObject("node" + std::to_string(i), direction * static_cast<float>(i), euler);
        o->SetLayer(8);
        row.push_back(AddCollider(*o, shape, 0.3f));
    }
    return row;
}

std::vector<std::string> RowNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("node" + std::to_string(i));
    return names;
}

// Runs frames until the bullet has travelled the given distance along direction, then one more.
// The bullet must really move that way, or the loop does not end. Switching off just its collider
// is fine, since the Mover keeps going.
void FlyPast(World& w, const Bullet& bullet, glm::vec3 direction, float distance) {
    while (glm::dot(bullet.object->transform().position(), direction) < distance) w.Frame(1.0f / 60.0f);
    w.Frame(1.0f / 60.0f);
}

}  // namespace

// The slow and the fast cases can fail in opposite ways. At 10 units per second a step is 0.2, so
// the bullet touches the same node for several steps and must not report it again. At 200 it jumps
// 4 units and must not leave any out. The names are also expected in path order.
TEST(TriggerEnter, SmallTriggerEntersEveryNodeOfARowExactlyOnceAtAnySpeed) {
    struct Case {
        float speed;
        glm::vec3 direction;
    };
    // At 200 units per second a step covers four nodes: only the sweep sees
    // the ones in between.
    const Case cases[] = {{10, {1, 0, 0}}, {200, {1, 0, 0}}, {10, {0, 0, -1}}, {200, {0, 0, -1}}, {75, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " along " << c.direction.x << ","
                                        << c.direction.z);
        World w;
        std::vector<Collider*> row = MakeRow(10, c.direction);
        // Sized up front, because the listeners hold a reference to it and an index into it.
        std::vector<int> heardByNode(row.size(), 0);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i]->AddTriggerEnterListener([&heardByNode, i](Collider&) { ++heardByNode[i]; });
        Bullet bullet = MakeBullet({0, 0, 0}, c.direction * c.speed);
        std::vector<std::string> entered;
        Record(*bullet.trigger, entered);

        // The last contact ends at 10 + 0.3 + 0.2 = 10.5, so 12 is clear of the whole row.
        FlyPast(w, bullet, c.direction, 12.0f);

        EXPECT_EQ(entered, RowNames(10));
        EXPECT_EQ(heardByNode, std::vector<int>(row.size(), 1)) << "each node hears the bullet once";
    }
}

TEST(TriggerEnter, BoxTriggersAndTurnedBoxNodesAreSweptToo) {
    struct Case {
        const char* what;
        Shape bullet;
        Shape node;
        glm::vec3 nodeEuler;
    };
    const Case cases[] = {
        {"sphere through turned boxes", Shape::Sphere, Shape::Box, {0, 45, 0}},
        {"box through spheres", Shape::Box, Shape::Sphere, {0, 0, 0}},
        {"box through turned boxes", Shape::Box, Shape::Box, {30, 45, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        MakeRow(10, {1, 0, 0}, c.node, c.nodeEuler);
        // A size of 0.1 means a sphere of radius 0.1 or a box with edges of 0.2.
        Bullet bullet = MakeBullet({0, 0, 0}, {200, 0, 0}, c.bullet, 0.1f);
        std::vector<std::string> entered;
        Record(*bullet.trigger, entered);
        FlyPast(w, bullet, {1, 0, 0}, 12.0f);
        EXPECT_EQ(entered, RowNames(10));
    }
}

TEST(TriggerEnter, APathBesideTheRowEntersNothing) {
    World w;
    MakeRow(10, {1, 0, 0});
    // Centre lines 0.55 apart: the shapes (0.2 + 0.3) pass without touching.
    Bullet bullet = MakeBullet({0, 0, 0.55f}, {200, 0, 0});
    std::vector<std::string> entered;
    Record(*bullet.trigger, entered);
    FlyPast(w, bullet, {1, 0, 0}, 12.0f);
    EXPECT_TRUE(entered.empty());
}

TEST(TriggerEnter, StaysEnteredWhileTouchingAndEntersAgainAfterLeaving) {
    World w;
    std::vector<Collider*> row = MakeRow(1, {1, 0, 0});
    // The centres are 0.1 apart and the radii add up to 0.5, so the two overlap before the first
    // step.
    Bullet bullet = MakeBullet({1.1f, 0, 0}, {0, 0, 0});
    std::vector<std::string> entered;
    Record(*bullet.trigger, entered);

    w.RunFor(1.0);
    EXPECT_EQ(entered, RowNames(1)) << "touching from the start: one entry";

    // The node moves off and back; a still trigger sees it come back.
    GameObject& node = row[0]->gameObject();
    node.transform().SetPosition({1, 0, 5});
    // Physics steps have to run while the node is away. If it were moved back at once, no step
    // would see the gap and there would be no second entry.
    w.RunFor(0.1);
    node.transform().SetPosition({1, 0, 0});
    w.RunFor(0.1);
    EXPECT_EQ(entered, (std::vector<std::string>{"node1", "node1"}));
}

// Nothing moves here, so the second entry can only come from the contact having been forgotten
// while one side was off.
TEST(TriggerEnter, DisablingEitherSideEndsTheContactSoReEnablingEntersAgain) {
    for (bool disableTrigger : {true, false}) {
        SCOPED_TRACE(disableTrigger ? "trigger disabled" : "node disabled");
        World w;
        std::vector<Collider*> row = MakeRow(1, {1, 0, 0});
        Bullet bullet = MakeBullet({1, 0, 0}, {0, 0, 0});
        std::vector<std::string> entered;
        Record(*bullet.trigger, entered);
        w.RunFor(0.1);
        Collider* toggled = disableTrigger ? bullet.trigger : row[0];
        toggled->SetEnabled(false);
        // Gives the physics steps time to drop the contact; the count must stay at one while
        // either side is disabled.
        w.RunFor(0.1);
        EXPECT_EQ(entered.size(), 1u);
        toggled->SetEnabled(true);
        w.RunFor(0.1);
        EXPECT_EQ(entered.size(), 2u);
    }
}

TEST(TriggerEnter, ATriggerEnabledAndPlacedInOneFrameStartsItsSweepWhereItWasPlaced) {
    World w;
    MakeRow(10, {1, 0, 0});
    // Like a pooled bullet: it wakes far away and is put at its start before
    // any physics step, so it must not sweep across the row to get there.
    Bullet bullet = MakeBullet({-5, 0, 0}, {0, 0, 0});
    bullet.object->SetActive(false);
    w.RunFor(0.1);
    bullet.object->SetActive(true);
    // Node 1 to node 10 lie between the old place at -5 and this one, so a sweep from where it
    // woke would enter all of them.
    bullet.object->transform().SetPosition({20, 0, 0});
    std::vector<std::string> entered;
    Record(*bullet.trigger, entered);
    w.RunFor(0.1);
    EXPECT_TRUE(entered.empty());

    // Once it has stood somewhere at a step, a move is swept.
    bullet.object->transform().SetPosition({8.6f, 0, 0});
    // One step, swept backwards from 20 to 8.6, so node10 comes before node9. The sweep ends 0.4
    // from node9, within the touching distance of 0.5, but 0.6 from node8, which is therefore not
    // entered.
    w.Frame(0.02f);
    EXPECT_EQ(entered, (std::vector<std::string>{"node10", "node9"}));
}

TEST(TriggerEnter, ListenersMayDisableTheTriggerOrRemoveThemselvesMidReport) {
    World w;
    MakeRow(10, {1, 0, 0});
    Bullet bullet = MakeBullet({0, 0, 0}, {200, 0, 0});
    std::vector<std::string> stopper;
    bullet.trigger->AddTriggerEnterListener([&](Collider& other) {
        stopper.push_back(other.gameObject().name());
        if (stopper.size() == 2) bullet.trigger->SetEnabled(false);
    });
    std::vector<std::string> once;
    // Declared before the listener and captured by reference, because the id is known only once
    // the add call has returned.
    Collider::ListenerId onceId = 0;
    onceId = bullet.trigger->AddTriggerEnterListener([&](Collider& other) {
        once.push_back(other.gameObject().name());
        bullet.trigger->RemoveTriggerEnterListener(onceId);
    });
    std::vector<std::string> late;
    bullet.trigger->AddTriggerEnterListener([&](Collider& other) {
        // late is empty only during the first report, so exactly one listener is added. It does
        // not hear node1, the report during which it was added, and starts with node2.
        if (late.empty())
            bullet.trigger->AddTriggerEnterListener([&](Collider& o) { late.push_back("added " + o.gameObject().name()); });
        late.push_back(other.gameObject().name());
    });

    FlyPast(w, bullet, {1, 0, 0}, 12.0f);

    // The first moving step's sweep reaches nodes 1 to 4. The trigger goes
    // off during the report of node 2: that report still reaches the other
    // listeners (the one added while node 1 was reported among them), and
    // the step's later entries are dropped.
    EXPECT_EQ(stopper, (std::vector<std::string>{"node1", "node2"}));
    EXPECT_EQ(once, (std::vector<std::string>{"node1"}));
    EXPECT_EQ(late, (std::vector<std::string>{"node1", "node2", "added node2"}));
}

// Both sides are moving triggers. The gap of 20 closes by 4 in a step, so they meet around x = 0
// after 0.1 seconds and have separated well before 0.3.
TEST(TriggerEnter, TwoTriggersMeetingEnterOnceAndBothHearIt) {
    World w;
    Bullet left = MakeBullet({-10, 0, 0}, {100, 0, 0});
    Bullet right = MakeBullet({10, 0, 0}, {-100, 0, 0});
    std::vector<std::string> heardByLeft;
    std::vector<std::string> heardByRight;
    Record(*left.trigger, heardByLeft);
    Record(*right.trigger, heardByRight);
    // Both bullets are created under the same name; without the new one the two logs could not be
    // told apart.
    right.object->SetName("other bullet");
    w.RunFor(0.3);
    EXPECT_EQ(heardByLeft, (std::vector<std::string>{"other bullet"}));
    EXPECT_EQ(heardByRight, (std::vector<std::string>{"bullet"}));
}

TEST(TriggerEnter, CollidersOnTheTriggersOwnObjectAreNotEntered) {
    World w;
    Bullet bullet = MakeBullet({0, 0, 0}, {0, 0, 0});
    // A box with edges of 2 around the bullet's own sphere: the two overlap completely, so only
    // the shared object keeps them from reporting each other.
    AddCollider(*bullet.object, Shape::Box, 1.0f);
    std::vector<std::string> entered;
    Record(*bullet.trigger, entered);
    w.RunFor(0.1);
    EXPECT_TRUE(entered.empty());
}

TEST(TriggerEnter, DestroyedCollidersLeaveThePhysicsWorld) {
    World w;
    std::vector<Collider*> row = MakeRow(3, {1, 0, 0});
    EXPECT_EQ(w.physics().colliderCount(), 3u);
    Destroy(&row[1]->gameObject());
    // The count is checked after a frame has run. From here on row[1] points to a destroyed
    // collider and must not be used.
    w.Frame(0.02f);
    EXPECT_EQ(w.physics().colliderCount(), 2u);
    Bullet bullet = MakeBullet({0, 0, 0}, {200, 0, 0});
    std::vector<std::string> entered;
    Record(*bullet.trigger, entered);
    // The last contact with node3 ends at 3.5, so 5 is far enough. The gap in the expected names
    // shows that the sweep no longer meets node2.
    FlyPast(w, bullet, {1, 0, 0}, 5.0f);
    EXPECT_EQ(entered, (std::vector<std::string>{"node1", "node3"}));
}
