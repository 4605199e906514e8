/*
 * Follows candies on a 4 x 4 level through placement, arrival, growth, movement, damage,
 * explosion, merging and reuse from the pool. Place puts a candy on a node through the fill
 * manager; tests then act on the node or the candy and advance time with RunFor before reading
 * transforms. Node and health changes show at once, while movement and scaling need time to pass.
 * Tests that need a candy at rest first run 0.7 s, longer than the 0.2 + 0.45 s of an arrival. A
 * shared recorder collects the explosion and formation events.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "board/BaseCandyObject.h"
#include "board/BoardFillManager.h"
#include "board/GameClassesReferences.h"
#include "board/ISpecialCandyExplosion.h"
#include "board/Board.h"
#include "board/Node.h"
#include "board/SpecialTaskCandyObject.h"
#include "board/StandardCandyObject.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/EventRecorder.h"

namespace {

using TwirlTests::BoardLevel;
using TwirlTests::EventRecorder;
using Zu::Managers::Events::EventTypes;

constexpr float kEps = 1e-3f;

// An initialised 4 x 4 level with an empty board; tests place candies.
class CandyTest : public ::testing::Test {
protected:
    // Static because it supplies the initialiser of the level member, before the fixture is fully
    // constructed.
    static TwirlTests::BoardLevelOptions Options() {
        TwirlTests::BoardLevelOptions options;
        options.withStartCreator = false;
        // A special candy or special-task object comes back as the same one.
        options.counts.specialTask = 1;
        options.counts.bombCandy = 1;
        return options;
    }

    // Members are constructed before this body runs, so the recorder exists by the time the level
    // starts.
    CandyTest() { level.Start(); }

    // Standard candies go through the same call as special ones and need a colour; the other kinds
    // leave it at None. The candy is read back from the node, so the reference is valid only if
    // the node was really filled.
    BaseCandyObject& Place(int row, int column, PoolID pool, CandyObjectType colour = CandyObjectType::None) {
        Node& node = level.node(row, column);
        level.fill().CreateNewSpecialCandyAndFillTheNode(node, pool, colour);
        return *node.GetCandyObject();
    }
    glm::vec3 WorldOf(int row, int column) { return level.node(row, column).transform().position(); }
    // Effects in use are those ever created minus those waiting in the queue: 5 created and 3
    // queued means 2 showing. The cast keeps the subtraction signed.
    int ActiveEffects() {
        return level.pool().CreatedCount(PoolID::NodeExplosionFx) -
               static_cast<int>(level.pool().QueuedCount(PoolID::NodeExplosionFx));
    }

    // Must stay above the recorder, which takes this level's bus: members are constructed in
    // declaration order and destroyed in reverse.
    BoardLevel level{Options()};
    EventRecorder events{level.bus(), {EventTypes::ExplosionNode, EventTypes::FormedSpecialCandy}};
};

TEST_F(CandyTest, AStandardCandyTakesTheMaterialAndShapeOfItsColour) {
    auto& candy = static_cast<StandardCandyObject&>(Place(0, 0, PoolID::StandardCandy, CandyObjectType::BlueCandy));
    EXPECT_EQ(candy.GetCandyObjectType(), CandyObjectType::BlueCandy);
    // Blue is entry 2 in both the material and the mesh list, so the two lists must keep the same
    // colour order.
    EXPECT_EQ(candy.MeshRenderer->sharedMaterial(), level.fill().StandardCandyMaterials[2]);
    EXPECT_EQ(candy.MeshRenderer->mesh(), level.fill().StandardCandyMeshes[2]);
    EXPECT_EQ(candy.FxColor, level.fill().StandardCandyMaterials[2]->GetColor("_BaseColor"));
    EXPECT_EQ(level.fill().GetStandardCandyMaterial(CandyObjectType::BlueCandy), level.fill().StandardCandyMaterials[2]);
}

TEST_F(CandyTest, EveryColourHasItsOwnShapeAndColour) {
    std::set<const Engine::Mesh*> shapes;
    std::set<std::vector<float>> colours;
    for (int k = 0; k < 7; ++k) {
        // Relies on the seven colours having consecutive enum values that start at RedCandy.
        const auto kind = static_cast<CandyObjectType>(static_cast<int>(CandyObjectType::RedCandy) + k);
        // Shapes are told apart by mesh pointer, colours by their red, green and blue values, so
        // two materials with the same colour would count once.
        shapes.insert(level.fill().GetStandardCandyMesh(kind).get());
        const glm::vec4 c = level.fill().GetStandardCandyMaterial(kind)->color();
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(shapes.size(), 7u);
    EXPECT_EQ(colours.size(), 7u);
    // A kind that is not a standard colour gets no material, so callers have to expect null.
    EXPECT_EQ(level.fill().GetStandardCandyMaterial(CandyObjectType::BombCandy), nullptr);
}

// It comes in from the board's far edge, level with the board, so that it
// shows only inside the board's frame (never over the HUD above it).
TEST_F(CandyTest, APlacedCandyHoldsItsNodeGrowsFromNothingAndArrivesFromTheBoardsFarEdge) {
    BaseCandyObject& candy = Place(1, 2, PoolID::StandardCandy, CandyObjectType::RedCandy);
    Node& node = level.node(1, 2);
    EXPECT_FALSE(node.EmptyNode);
    EXPECT_EQ(node.GetCandyObject(), &candy);
    EXPECT_EQ(candy.Node(), &node);
    EXPECT_EQ(candy.transform().parent(), &node.transform());
    EXPECT_EQ(candy.transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(candy.CurrentHealth, 1);
    const Board& board = level.board();
    // Taking the larger z of the first and last row finds the far edge whichever way the rows run.
    // Half a spacing more goes from the node's centre to the edge of its cell.
    const float farEdge = std::max(board.BoardNodes.front().front()->transform().position().z,
                                   board.BoardNodes.back().front()->transform().position().z) +
                          board.NodeDistance * 0.5f;
    // Only z differs from the node's own position, so the candy travels straight along its column.
    const glm::vec3 spawn(WorldOf(1, 2).x, WorldOf(1, 2).y, farEdge);
    EXPECT_LT(glm::distance(candy.transform().position(), spawn), kEps);

    // Growth and arrival run separately: after 0.15 s the candy has full size but has not yet
    // moved.
    level.RunFor(0.15);  // waiting out the 0.2 s delay of the arrival
    EXPECT_LT(glm::distance(candy.transform().position(), spawn), kEps);
    EXPECT_NEAR(candy.transform().localScale().x, 1.0f, kEps) << "grown in 0.15 s";
    // Brings the total to 0.7 s, just past the end of the arrival at 0.65 s.
    level.RunFor(0.55);
    EXPECT_LT(glm::length(candy.transform().localPosition()), kEps) << "arrived after 0.2 + 0.45 s";
}

TEST_F(CandyTest, ACandyTurnsToItsNodesOrientation) {
    BaseCandyObject& candy = Place(0, 0, PoolID::StandardCandy, CandyObjectType::RedCandy);
    level.RunFor(0.7);
    const glm::quat before = candy.transform().rotation();
    EXPECT_NEAR(std::abs(glm::dot(before, Engine::Transform::FromEuler(level.node(0, 0).MeshEulerInfo))), 1.0f, 1e-4f);
    // The old node is emptied by hand before the candy moves; otherwise it could go on claiming a
    // candy that now belongs to another node.
    level.node(0, 0).EmptyTheNode();
    candy.NodeChangeWithRotateButton(level.node(0, 1));
    level.RunFor(0.4);
    const glm::quat after = candy.transform().rotation();
    EXPECT_NEAR(std::abs(glm::dot(after, Engine::Transform::FromEuler(level.node(0, 1).MeshEulerInfo))), 1.0f, 1e-4f);
    // The product is the turn that leads from the old rotation to the new one. Neighbouring nodes
    // differ by 90 degrees, so that is its angle.
    EXPECT_NEAR(glm::degrees(glm::angle(after * glm::inverse(before))), 90.0f, 0.1f);
}

TEST_F(CandyTest, ASpecialCandyShowsUpInPlaceAndGrowsOnlyAfterItsDelay) {
    BaseCandyObject& bomb = Place(2, 1, PoolID::BombCandy);
    EXPECT_EQ(bomb.GetCandyObjectType(), CandyObjectType::BombCandy);
    EXPECT_LT(glm::length(bomb.transform().localPosition()), kEps) << "no arrival";
    // Just short of the 0.2 s delay. The next step reaches 0.38 s, enough for the delay and the
    // growth.
    level.RunFor(0.18);
    EXPECT_NEAR(bomb.transform().localScale().x, 0.0f, kEps) << "still waiting although placed with no delay";
    level.RunFor(0.2);
    EXPECT_NEAR(bomb.transform().localScale().x, 1.0f, kEps);
    const auto formed = events.Of(EventTypes::FormedSpecialCandy);
    ASSERT_EQ(formed.size(), 1u);
    EXPECT_EQ(formed[0].candyType, CandyObjectType::BombCandy);
    EXPECT_EQ(formed[0].node, &level.node(2, 1));
    EXPECT_TRUE(bomb.gameObject().CompareTag("SpecialCandy"));
}

// Health and visible stages have to move together: the first hit hides stage 0 and leaves the
// object on its node, the second hides stage 1, empties the node and raises the event.
TEST_F(CandyTest, ATwoHitObjectShowsItsDamageStagesAndExplodesOnTheSecondHit) {
    auto& box = static_cast<SpecialTaskCandyObject&>(Place(1, 1, PoolID::BoxDoubleSpecialTaskCandy));
    ASSERT_EQ(box.damageObjects.size(), 2u);
    ASSERT_EQ(box.DefaultHealth, 2);
    ASSERT_TRUE(box.SpecialTaskCandy);
    level.RunFor(0.7);
    Node& node = level.node(1, 1);
    // Counted beforehand because the check on the hit compares a difference, not an absolute
    // number.
    const int effectsBefore = ActiveEffects();

    node.NodeExplosion(1);
    EXPECT_FALSE(box.damageObjects[0]->activeSelf());
    EXPECT_TRUE(box.damageObjects[1]->activeSelf());
    EXPECT_EQ(ActiveEffects(), effectsBefore + 1) << "a hit shows the effect";
    EXPECT_EQ(box.CurrentHealth, 1);
    EXPECT_EQ(node.GetCandyObject(), &box);
    // A hit that the object survives shows an effect but raises no explosion event.
    EXPECT_EQ(events.Count(EventTypes::ExplosionNode), 0);

    node.NodeExplosion(1);
    EXPECT_FALSE(box.damageObjects[1]->activeSelf());
    EXPECT_TRUE(node.EmptyNode);
    EXPECT_EQ(node.GetCandyObject(), nullptr);
    const auto exploded = events.Of(EventTypes::ExplosionNode);
    ASSERT_EQ(exploded.size(), 1u);
    EXPECT_EQ(exploded[0].candyType, CandyObjectType::BoxDoubleSpecialTaskCandy);
    EXPECT_EQ(exploded[0].node, &node) << "the node still held it when it was reported";
    EXPECT_TRUE(exploded[0].specialTask);
    // The node is free at once, but the object stays active while it shrinks and is switched off
    // only afterwards.
    level.RunFor(0.25);
    EXPECT_FALSE(box.gameObject().activeSelf()) << "shrunk away and back in the pool";
}

TEST_F(CandyTest, APlacementFromThePoolStartsFresh) {
    auto& box = static_cast<SpecialTaskCandyObject&>(Place(1, 1, PoolID::BoxDoubleSpecialTaskCandy));
    level.node(1, 1).NodeExplosion(1);
    level.node(1, 1).NodeExplosion(1);
    // Gives the shrink time to finish, so that the only object of this kind is back in the pool
    // before it is asked for again.
    level.RunFor(0.3);
    auto& again = static_cast<SpecialTaskCandyObject&>(Place(2, 2, PoolID::BoxDoubleSpecialTaskCandy));
    // The checks below mean something only if this is the same object; a new one would start fresh
    // anyway.
    ASSERT_EQ(&again, &box);
    EXPECT_EQ(again.CurrentHealth, 2);
    EXPECT_EQ(again.DamageCounter(), 0);
    EXPECT_TRUE(again.damageObjects[0]->activeSelf());
    EXPECT_TRUE(again.damageObjects[1]->activeSelf());
    level.RunFor(0.7);
    EXPECT_NEAR(again.transform().localScale().x, 1.0f, kEps) << "no shrink of its last life fights the new one";
}

TEST_F(CandyTest, ACandyExplodedBeforeItGrewComesBackGrowingFromNothing) {
    BaseCandyObject& bomb = Place(0, 0, PoolID::BombCandy);
    // The pending growth has to be cancelled here, or it would start on an object that is already
    // going back to the pool.
    level.node(0, 0).NodeExplosion(1);  // before its 0.2 s delayed growth began
    level.RunFor(0.25);
    ASSERT_FALSE(bomb.gameObject().activeSelf());
    BaseCandyObject& again = Place(1, 1, PoolID::BombCandy);
    ASSERT_EQ(&again, &bomb);
    // At 0.1 s the new life is still inside its own 0.2 s delay, so a scale above zero could come
    // only from the earlier growth.
    level.RunFor(0.1);
    EXPECT_NEAR(again.transform().localScale().x, 0.0f, kEps) << "no growth left over from its last life";
    level.RunFor(0.3);
    EXPECT_NEAR(again.transform().localScale().x, 1.0f, kEps);
}

TEST_F(CandyTest, AnObjectShowingItsStagesShowsOneMorePerHit) {
    auto& plate = static_cast<SpecialTaskCandyObject&>(Place(0, 3, PoolID::PlateSpecialTaskCandy));
    // These two flags choose how the stages show damage: the double box hides one per hit, whereas
    // the plate starts with its stage hidden and reveals it.
    ASSERT_FALSE(plate.CloseDamgeObjects);
    ASSERT_TRUE(plate.OpenDamageObjects);
    ASSERT_EQ(plate.damageObjects.size(), 1u);
    EXPECT_FALSE(plate.damageObjects[0]->activeSelf());
    level.node(0, 3).NodeExplosion(1);
    EXPECT_TRUE(plate.damageObjects[0]->activeSelf());
    EXPECT_FALSE(level.node(0, 3).EmptyNode);
}

TEST_F(CandyTest, WithoutDamageObjectsHitsOnlyCountDownHealth) {
    auto& balloon = static_cast<SpecialTaskCandyObject&>(Place(0, 0, PoolID::BalloonOneSpecialTaskCandy));
    ASSERT_TRUE(balloon.damageObjects.empty());
    // Set by hand so that two hits of 1 do not finish the balloon: 3 - 1 - 1 = 1. The damage
    // counter stays at 0, as there are no stages to step through.
    balloon.CurrentHealth = 3;
    level.node(0, 0).NodeExplosion(1);
    level.node(0, 0).NodeExplosion(1);
    EXPECT_EQ(balloon.CurrentHealth, 1);
    EXPECT_EQ(balloon.DamageCounter(), 0);
    EXPECT_FALSE(level.node(0, 0).EmptyNode);
}

TEST_F(CandyTest, DamageBelowTheRemainingHealthLeavesTheCandyInPlace) {
    BaseCandyObject& box = Place(3, 3, PoolID::BoxDoubleSpecialTaskCandy);
    // One damage against a health of 2 leaves 1, so the node must still report the same object and
    // kind.
    level.node(3, 3).NodeExplosion(1);
    EXPECT_FALSE(level.node(3, 3).EmptyNode);
    EXPECT_EQ(level.node(3, 3).GetCandyObject(), &box);
    EXPECT_EQ(level.node(3, 3).GetCandyObjectType(), CandyObjectType::BoxDoubleSpecialTaskCandy);
}

TEST_F(CandyTest, AStandardExplosionIsTintedWithTheCandysColour) {
    BaseCandyObject& candy = Place(0, 0, PoolID::StandardCandy, CandyObjectType::GreenCandy);
    level.node(0, 0).NodeExplosion(1);
    bool found = false;
    // One effect with the candy's colour is enough, since the pool parent may hold other particle
    // systems as well.
    for (auto* fx : level.pool().poolParent->gameObject().GetComponentsInChildren<Engine::ParticleSystem>(false))
        found = found || fx->startColor() == candy.FxColor;
    EXPECT_TRUE(found);
}

// The flag sits on the candy and covers both ways of leaving a node: one candy explodes, the other
// merges, and neither may be reported.
TEST_F(CandyTest, WithoutTheEventFlagNeitherExplosionNorMergeIsReported) {
    BaseCandyObject& a = Place(0, 0, PoolID::StandardCandy, CandyObjectType::RedCandy);
    BaseCandyObject& b = Place(0, 1, PoolID::StandardCandy, CandyObjectType::RedCandy);
    a.ExplosionNodeEvent = false;
    b.ExplosionNodeEvent = false;
    level.node(0, 0).NodeExplosion(1);
    level.node(0, 1).NodeMerge(level.node(1, 1));
    EXPECT_EQ(events.Count(EventTypes::ExplosionNode), 0);
    a.ExplosionNodeEvent = true;
    b.ExplosionNodeEvent = true;
}

TEST_F(CandyTest, ACandyMergingIntoItsOwnNodeStaysAndShrinksAway) {
    BaseCandyObject& candy = Place(2, 2, PoolID::StandardCandy, CandyObjectType::RedCandy);
    level.RunFor(0.7);
    Node& node = level.node(2, 2);
    node.NodeMerge(node);
    EXPECT_TRUE(node.EmptyNode);
    EXPECT_EQ(events.Count(EventTypes::ExplosionNode), 1) << "a merge counts like an explosion";
    // Within the 0.3 s of the merge, so the candy must be partly shrunk but still active. The next
    // step ends at 0.35 s, when it must be gone.
    level.RunFor(0.2);
    EXPECT_LT(glm::distance(candy.transform().position(), WorldOf(2, 2)), kEps);
    EXPECT_LT(candy.transform().localScale().x, 1.0f);
    EXPECT_TRUE(candy.gameObject().activeSelf());
    level.RunFor(0.15);
    EXPECT_FALSE(candy.gameObject().activeSelf()) << "gone 0.3 s after the merge";
}

TEST_F(CandyTest, AMergedCandyFliesIntoItsTargetNode) {
    BaseCandyObject& candy = Place(0, 0, PoolID::StandardCandy, CandyObjectType::RedCandy);
    level.RunFor(0.7);
    level.node(0, 0).NodeMerge(level.node(0, 1));
    // Detached from its node, the candy moves in world space, which is why the distances below use
    // world positions.
    EXPECT_EQ(candy.transform().parent(), nullptr);
    level.RunFor(0.15);
    // Only bounds are checked halfway through the 0.3 s flight, so the test does not depend on the
    // exact curve of the movement.
    const float halfway = glm::distance(candy.transform().position(), WorldOf(0, 1));
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, glm::distance(WorldOf(0, 0), WorldOf(0, 1)));
    // Reaches 0.32 s. The position can still be read after the candy is switched off, and it stays
    // at the target.
    level.RunFor(0.17);
    EXPECT_LT(glm::distance(candy.transform().position(), WorldOf(0, 1)), kEps);
    EXPECT_FALSE(candy.gameObject().activeSelf());
}

TEST_F(CandyTest, ACandyMovedWhileStillArrivingStopsItsArrivalAndTravelsToTheNewNode) {
    BaseCandyObject& candy = Place(0, 0, PoolID::StandardCandy, CandyObjectType::RedCandy);
    level.RunFor(0.3);  // its arrival is under way
    // Makes sure the arrival is really unfinished; otherwise there would be no old movement to
    // stop.
    ASSERT_GT(glm::length(candy.transform().localPosition()), 1.0f);
    level.node(0, 0).EmptyTheNode();
    candy.NodeChangeWithRotateButton(level.node(0, 1));
    EXPECT_EQ(level.node(0, 1).GetCandyObject(), &candy);
    // The new trip takes 0.35 s: at 0.2 s the candy must still be on its way, at 0.37 s it must be
    // there.
    level.RunFor(0.2);
    EXPECT_GT(glm::length(candy.transform().localPosition()), kEps) << "still travelling";
    level.RunFor(0.17);
    EXPECT_LT(glm::length(candy.transform().localPosition()), kEps) << "arrived 0.35 s after the turn";
    // Runs well past the moment when the first arrival would have ended, 0.65 s after placement,
    // so a movement left running would have shown itself.
    level.RunFor(0.5);
    EXPECT_LT(glm::length(candy.transform().localPosition()), kEps) << "the old arrival does not pull it away";
}

TEST_F(CandyTest, AFallArrivesAfterItsDelay) {
    BaseCandyObject& candy = Place(3, 0, PoolID::StandardCandy, CandyObjectType::RedCandy);
    level.RunFor(0.7);
    level.node(3, 0).EmptyTheNode();
    // A fall waits 0.2 s before it moves, unlike a turn. The candy is therefore still at row 3
    // after 0.15 s and at row 0 after 0.5 s.
    candy.NodeChangeWithExplosion(level.node(0, 0));
    level.RunFor(0.15);
    EXPECT_LT(glm::distance(candy.transform().position(), WorldOf(3, 0)), kEps) << "waits 0.2 s";
    level.RunFor(0.35);
    EXPECT_LT(glm::distance(candy.transform().position(), WorldOf(0, 0)), kEps);
}

TEST_F(CandyTest, AnEmptyNodeAndANodeWhoseCandyIsGoneAnswerNone) {
    EXPECT_EQ(level.node(0, 0).GetCandyObjectType(), CandyObjectType::None);
    level.node(0, 0).NodeExplosion(1);  // ignored
    EXPECT_TRUE(level.node(0, 0).EmptyNode);
    BaseCandyObject& candy = Place(0, 0, PoolID::StandardCandy, CandyObjectType::RedCandy);
    // Destroys the candy without going through the node, which must then answer None instead of
    // reading the destroyed object.
    Engine::DestroyImmediate(&candy.gameObject());
    EXPECT_EQ(level.node(0, 0).GetCandyObjectType(), CandyObjectType::None);
}

// Records the kind and node of each call without carrying out any effect. It is a Behaviour so
// that it can be added to a game object, which then owns it.
struct ExplosionProbe : Engine::Behaviour, ISpecialCandyExplosion {
    void ExplosionSpecialCandy(CandyObjectType type, Node* node) override { calls.push_back({type, node}); }
    std::vector<std::pair<CandyObjectType, Node*>> calls;
};

TEST_F(CandyTest, AnExplodingSpecialCandyHandsItsKindAndNodeOn) {
    Place(1, 0, PoolID::RocketCandy);
    level.node(1, 0).NodeExplosion(1);  // nobody to hand it to yet: nothing happens
    EXPECT_TRUE(level.node(1, 0).EmptyNode);
    // Lets the first rocket finish before the second is placed on the same node.
    level.RunFor(0.3);

    auto* probe = Engine::GameObject::Create("Skills")->AddComponent<ExplosionProbe>();
    level.refs().BoardSpecialCandyMoveController = probe;
    Place(1, 0, PoolID::RocketCandy);
    level.node(1, 0).NodeExplosion(1);
    // One call only: the explosion that happened before the probe was set must not be delivered
    // late.
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0].first, CandyObjectType::RocketCandy);
    EXPECT_EQ(probe->calls[0].second, &level.node(1, 0));
    // Cleared so that the level does not keep pointing at the probe while the fixture is torn
    // down.
    level.refs().BoardSpecialCandyMoveController = nullptr;
}

}  // namespace
