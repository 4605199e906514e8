/*
 * Exercises an object pool through start-up, hand-out, return, growth and the end of a level.
 * Taking an object activates the one at the front of its kind's queue, or creates one when the
 * queue is empty; deactivating it puts it at the back if its entry allows that. Objects moved to
 * another parent are remembered and brought home when the hub's bus raises the level finish or
 * restart event. The tests follow this through queue lengths, created counts and parents, and many
 * end with a check of the pool's invariants.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/pool/PoolElement.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/Harness.h"

namespace {

using Zu::Managers::MainManager;
using Zu::Managers::PoolingManager;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Pool::PoolElement;
using Zu::Managers::Pool::PoolObject;

// The template's name becomes the object's name and may differ from the entry's: the StandardCandy
// entry makes objects called Candy, which two tests read back.
Engine::Template Plain(std::string name) {
    return {std::move(name), [](Engine::GameObject& root) { root.AddComponent<PoolElement>(); }};
}

// Play-on-awake is off, so an effect found playing must have been started by the pool's particle
// call.
Engine::Template Effect(std::string name) {
    return {std::move(name), [](Engine::GameObject& root) {
                root.AddComponent<PoolElement>();
                root.AddComponent<Engine::ParticleSystem>()->settings().playOnAwake = false;
            }};
}

// A hub whose pool holds a small table: entry i is the pool of PoolID i.
// Kinds 0..2 are plain objects (two of StandardCandy's kind 3 are made),
// kind 3 (StandardCandy) returns by itself, kind 4 (NodeExplosionFx) is an
// effect, kind 5 (BombCandy) does not return by itself.
class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        harness.world().BeginConstruction();
        Engine::GameObject* managers = Engine::GameObject::Create("Managers");
        hub = managers->AddComponent<MainManager>();
        Engine::GameObject* poolObject = Engine::GameObject::Create("Pool", &managers->transform());
        pool = poolObject->AddComponent<PoolingManager>();
        pool->poolParent = &poolObject->transform();
        pool->poolingData = std::make_shared<Zu::Managers::Pool::ScriptablePooling>();
        // The number is how many objects are made at start-up, 2 + 1 + 1 = 4 in all. The flag says
        // whether a deactivated object goes back into its queue.
        pool->poolingData->poolObjects = {
            PoolObject{Plain("Currency"), "Currency", 0, true},
            PoolObject{Plain("CurrencyDropElement"), "CurrencyDropElement", 0, true},
            PoolObject{Plain("CurrencyText"), "CurrencyText", 0, true},
            PoolObject{Plain("Candy"), "StandardCandy", 2, true},
            PoolObject{Effect("Fx"), "NodeExplosionFx", 1, true},
            PoolObject{Plain("Bomb"), "BombCandy", 1, false},
        };
        hub->poolingManager = pool;
        // The tests read the pool without stepping the harness, so the queues must be filled by
        // the time this returns.
        harness.world().EndConstruction();
        // Lives outside the managers' hierarchy, so objects can be moved under it and destroyed
        // along with it while the pool stays.
        elsewhere = Engine::GameObject::Create("Level node");
    }

    Engine::Transform& poolParent() { return *pool->poolParent; }
    // CheckPool returns a list of messages; comparing it with an empty list prints them when the
    // check fails.
    void ExpectConserved() { EXPECT_EQ(TwirlTests::BoardInvariants::CheckPool(*pool), std::vector<std::string>{}); }

    Engine::Harness harness;
    MainManager* hub = nullptr;
    PoolingManager* pool = nullptr;
    Engine::GameObject* elsewhere = nullptr;
};

TEST_F(PoolTest, StartUpFillsEachPoolWithInactiveObjectsUnderThePoolParent) {
    EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 2u);
    EXPECT_EQ(pool->QueuedCount(PoolID::NodeExplosionFx), 1u);
    EXPECT_EQ(pool->QueuedCount(PoolID::Currency), 0u);
    ASSERT_EQ(poolParent().childCount(), 4u);
    for (Engine::Transform* child : poolParent().children()) EXPECT_FALSE(child->gameObject().activeSelf());
    // The three currency kinds before it make nothing at start-up, so the first child is a
    // StandardCandy.
    EXPECT_EQ(poolParent().GetChild(0).gameObject().GetComponent<PoolElement>()->PoolId(), PoolID::StandardCandy);
    ExpectConserved();
}

TEST_F(PoolTest, TakingHandsOutActivePlacedObjectsFirstInFirstOut) {
    // Children 0 and 1 are the two candies, queued in the order they were made, so child 0 is due
    // out first.
    Engine::GameObject* first = &poolParent().GetChild(0).gameObject();
    Engine::GameObject* taken =
        pool->GetGameObjectById(PoolID::StandardCandy, glm::vec3(1, 2, 3), glm::quat(glm::vec3(0, 1, 0)));
    EXPECT_EQ(taken, first);
    EXPECT_TRUE(taken->activeSelf());
    EXPECT_NEAR(glm::distance(taken->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // Two unit quaternions with a dot product of 1 are the same rotation.
    EXPECT_NEAR(glm::dot(taken->transform().rotation(), glm::quat(glm::vec3(0, 1, 0))), 1.0f, 1e-5f);
    EXPECT_EQ(taken->transform().parent(), &poolParent());
    EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 1u);
    ExpectConserved();
}

TEST_F(PoolTest, ObjectsGoingRoundThePoolComeBackInTheOrderTheyReturned) {
    Engine::GameObject* a = &poolParent().GetChild(0).gameObject();
    Engine::GameObject* b = &poolParent().GetChild(1).gameObject();
    // Returned in the opposite order each round, so the next round swaps
    // them; many rounds reuse the queue's room many times over.
    for (int round = 0; round < 40; ++round) {
        Engine::GameObject* first = pool->GetGameObjectById(PoolID::StandardCandy);
        Engine::GameObject* second = pool->GetGameObjectById(PoolID::StandardCandy);
        // Round 0 takes a, b and returns b, a; round 1 takes b, a and returns a, b, which restores
        // the starting order for round 2.
        ASSERT_EQ(first, round % 2 == 0 ? a : b) << "round " << round;
        ASSERT_EQ(second, round % 2 == 0 ? b : a) << "round " << round;
        EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 0u);
        second->SetActive(false);
        first->SetActive(false);
        EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 2u);
    }
    // Eighty requests were served by the two objects made at start-up, so none of them made the
    // pool grow.
    EXPECT_EQ(pool->CreatedCount(PoolID::StandardCandy), 2);
    ExpectConserved();
}

TEST_F(PoolTest, AnEmptyPoolGrowsByOneObjectPerRequestFromTheEntryNamedAfterTheKind) {
    pool->GetGameObjectById(PoolID::StandardCandy);
    pool->GetGameObjectById(PoolID::StandardCandy);
    // The two requests above emptied the queue, so this one has to create its object.
    Engine::GameObject* third = pool->GetGameObjectById(PoolID::StandardCandy, glm::vec3(4, 0, 0));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name(), "Candy");
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(third->transform().parent(), &poolParent());
    EXPECT_NEAR(third->transform().position().x, 4.0f, 1e-5f);
    // A grown object must carry its kind and its return flag like those made at start-up, or it
    // could not find its way back to the queue.
    EXPECT_EQ(third->GetComponent<PoolElement>()->PoolId(), PoolID::StandardCandy);
    EXPECT_TRUE(third->GetComponent<PoolElement>()->GoBackOnDisable());
    EXPECT_EQ(pool->CreatedCount(PoolID::StandardCandy), 3);
    ExpectConserved();
    third->SetActive(false);
    EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 1u) << "a grown object returns like the others";
}

TEST_F(PoolTest, AnObjectDeactivatedTwiceIsQueuedOnce) {
    Engine::GameObject* taken = pool->GetGameObjectById(PoolID::StandardCandy);
    taken->SetActive(false);
    // The object is already inactive, so this must not count as another return: the queue stays at
    // 2, not 3.
    taken->SetActive(false);
    EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 2u);
    ExpectConserved();
}

TEST_F(PoolTest, AnObjectWhoseEntryDoesNotReturnStaysOutOfTheQueue) {
    Engine::GameObject* bomb = pool->GetGameObjectById(PoolID::BombCandy);
    bomb->SetActive(false);
    EXPECT_EQ(pool->QueuedCount(PoolID::BombCandy), 0u);
    // The only bomb made at start-up was taken and did not come back, so this request creates the
    // second one.
    EXPECT_NE(pool->GetGameObjectById(PoolID::BombCandy), bomb) << "the pool refills only by creating";
    EXPECT_EQ(pool->CreatedCount(PoolID::BombCandy), 2);
}

TEST_F(PoolTest, TakenObjectsKeepTheirLastScaleUnlessTheScalingFormIsUsed) {
    Engine::GameObject* taken = pool->GetGameObjectById(PoolID::StandardCandy);
    taken->transform().SetLocalScale(glm::vec3(0.25f));
    taken->SetActive(false);
    // The queue now holds the other candy, then the scaled one; taking and returning the other
    // brings the scaled one to the front.
    pool->GetGameObjectById(PoolID::StandardCandy)->SetActive(false);  // the other one
    Engine::GameObject* again = pool->GetGameObjectById(PoolID::StandardCandy);
    EXPECT_EQ(again, taken);
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 0.25f);
    again->SetActive(false);
    // Rotates the queue once more, so the scaling request below gets the same object with its old
    // scale of 0.25.
    pool->GetGameObjectById(PoolID::StandardCandy)->SetActive(false);
    Engine::GameObject* scaled = pool->GetGameObjectById(PoolID::StandardCandy, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                                         glm::vec3(2.0f));
    EXPECT_EQ(scaled, taken);
    EXPECT_FLOAT_EQ(scaled->transform().localScale().y, 2.0f);
}

TEST_F(PoolTest, AParticleIsPlacedScaledAndPlaying) {
    // With no parent reference, the given position and scale are the ones the effect ends up with.
    Engine::GameObject* fx = pool->GetParticleById(PoolID::NodeExplosionFx, glm::vec3(1, 0, 2), glm::vec3(3.0f), nullptr);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->GetComponent<Engine::ParticleSystem>()->isPlaying());
    EXPECT_FLOAT_EQ(fx->transform().localScale().x, 3.0f);
    EXPECT_NEAR(fx->transform().position().z, 2.0f, 1e-5f);
}

TEST_F(PoolTest, AParticleWithAParentReferenceTakesItsParentAndLocalPosition) {
    Engine::GameObject* reference = Engine::GameObject::Create("Reference", &elsewhere->transform());
    elsewhere->transform().SetPosition(glm::vec3(10, 0, 0));
    reference->transform().SetLocalPosition(glm::vec3(0, 1, 0));
    // The last argument is a reference whose parent is adopted, so the effect becomes its sibling.
    // Its local position (0, 1, 0) under a parent at (10, 0, 0) gives (10, 1, 0), whatever the
    // zero position passed here.
    Engine::GameObject* fx =
        pool->GetParticleById(PoolID::NodeExplosionFx, glm::vec3(0), glm::vec3(1.0f), &reference->transform());
    EXPECT_EQ(fx->transform().parent(), &elsewhere->transform());
    EXPECT_NEAR(glm::distance(fx->transform().position(), glm::vec3(10, 1, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(pool->ParentChangedCount(), 1u) << "an effect moved away from the pool is remembered";
}

TEST_F(PoolTest, AnObjectDeactivatedUnderALevelObjectIsQueuedWhereItStandsAndComesHomeAtLevelEnd) {
    for (EventTypes levelEnd : {EventTypes::LevelFinish, EventTypes::LevelRestart}) {
        Engine::GameObject* taken = pool->GetGameObjectById(PoolID::StandardCandy);
        taken->transform().SetParent(&elsewhere->transform());
        taken->SetActive(false);
        // Deactivating queues the object but leaves it under its current parent; only the level
        // end event moves it back.
        EXPECT_EQ(taken->transform().parent(), &elsewhere->transform());
        ExpectConserved();
        hub->EventManager()->InvokeEvent(levelEnd);
        EXPECT_EQ(taken->transform().parent(), &poolParent());
        EXPECT_EQ(pool->ParentChangedCount(), 0u);
        ExpectConserved();
    }
}

TEST_F(PoolTest, AnObjectMovedAgainAndAgainIsRememberedOnceAndStillComesHome) {
    Engine::GameObject* other = Engine::GameObject::Create("Other level node");
    Engine::GameObject* first = pool->GetGameObjectById(PoolID::StandardCandy);
    Engine::GameObject* second = pool->GetGameObjectById(PoolID::StandardCandy);
    // Each object swaps between the two level nodes five times. Ten moves in all must still leave
    // just two remembered objects, one entry for each.
    for (int move = 0; move < 5; ++move) {
        first->transform().SetParent(&(move % 2 ? other : elsewhere)->transform());
        second->transform().SetParent(&(move % 2 ? elsewhere : other)->transform());
    }
    EXPECT_EQ(pool->ParentChangedCount(), 2u);
    hub->EventManager()->InvokeEvent(EventTypes::LevelFinish);
    EXPECT_EQ(first->transform().parent(), &poolParent());
    EXPECT_EQ(second->transform().parent(), &poolParent());
    EXPECT_EQ(pool->ParentChangedCount(), 0u);
    ExpectConserved();
}

TEST_F(PoolTest, TheLevelEndResetDeactivatesEveryObjectStillInUse) {
    for (EventTypes levelEnd : {EventTypes::LevelFinish, EventTypes::LevelRestart}) {
        // One object is moved under the level and the other stays under the pool, so the reset has
        // to reach objects that never changed parent too.
        Engine::GameObject* underLevel = pool->GetGameObjectById(PoolID::StandardCandy);
        underLevel->transform().SetParent(&elsewhere->transform());
        Engine::GameObject* stayed = pool->GetGameObjectById(PoolID::StandardCandy);
        hub->EventManager()->InvokeEvent(levelEnd);
        EXPECT_FALSE(underLevel->activeSelf());
        EXPECT_FALSE(stayed->activeSelf());
        EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 2u);
    }
    // Nothing pooled is lost when the level's objects go.
    Engine::DestroyImmediate(elsewhere);
    ExpectConserved();
}

TEST_F(PoolTest, AnObjectQueuedAndThenDestroyedIsNeverHandedOut) {
    Engine::GameObject* taken = pool->GetGameObjectById(PoolID::StandardCandy);
    taken->transform().SetParent(&elsewhere->transform());
    // The object is queued while still a child of the level node, so destroying that node leaves a
    // queue entry with no living object behind it.
    taken->SetActive(false);
    Engine::DestroyImmediate(elsewhere);  // unloaded with the level before any reset
    Engine::GameObject* other = pool->GetGameObjectById(PoolID::StandardCandy);
    Engine::GameObject* next = pool->GetGameObjectById(PoolID::StandardCandy);
    EXPECT_NE(other, nullptr);
    EXPECT_NE(next, nullptr);
    EXPECT_NE(other, next);
    // The first request gets the surviving candy; the second meets the dead entry, passes over it
    // and creates one, so 2 + 1 = 3.
    EXPECT_EQ(pool->CreatedCount(PoolID::StandardCandy), 3) << "the dead entry was skipped and the pool grew";
}

TEST_F(PoolTest, AnObjectDestroyedWithTheLevelObjectItWasLeftUnderIsNotQueued) {
    Engine::GameObject* taken = pool->GetGameObjectById(PoolID::StandardCandy);
    taken->transform().SetParent(&elsewhere->transform());
    // The object is still active here, so its end comes through destruction and not through a
    // return; the queue keeps just the candy that was never taken.
    Engine::DestroyImmediate(elsewhere);
    EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 1u);
}

TEST_F(PoolTest, DeactivationsWhileTheApplicationQuitsQueueNothing) {
    Engine::GameObject* taken = pool->GetGameObjectById(PoolID::StandardCandy);
    // Once the world is quitting, a deactivation no longer counts as a return, so the queue keeps
    // only the untouched candy.
    harness.world().Quit();
    taken->SetActive(false);
    EXPECT_EQ(pool->QueuedCount(PoolID::StandardCandy), 1u);
}

TEST_F(PoolTest, TheDestroyedElementLineNamesTheElement) {
    std::vector<std::string> lines;
    auto previous = Engine::Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    // The handler is called directly and the element stays alive; only the logged line is under
    // test.
    pool->OnPoolElementDestroyed(*poolParent().GetChild(0).gameObject().GetComponent<PoolElement>());
    // Restored before the check, because the sink captures the local list of lines by reference.
    Engine::Log::SetSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{"element Destroyed : Candy"});
}

}  // namespace
