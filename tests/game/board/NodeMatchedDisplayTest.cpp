/*
 * Watches the scale of a single node while its matched state is switched on and off, and checks
 * what creating a node resets. NodeMatchedAction starts a repeating pulse around scale 1;
 * NodeEndMatchedAction clears the flag at once, but the scale comes to rest only after a short
 * delay, during which a new match can still take over. The tests sample the scale after each
 * frame, so they judge the motion and not the means behind it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

namespace {

// The matched pulse acts on the node's own scale.
class NodeMatchedDisplay : public ::testing::Test {
protected:
    float Scale() const { return node->transform().localScale().x; }
    // Largest distance of the scale from rest over the next `seconds`.
    float SwingOver(double seconds) {
        float swing = 0.0f;
        const double end = harness.world().clock().time + seconds;
        while (harness.world().clock().time < end) {
            harness.Step();
            swing = std::max(swing, std::abs(Scale() - 1.0f));
        }
        return swing;
    }

    Engine::Harness harness;
    // Declared after the harness, because members are initialised in declaration order and the
    // node is created in the harness's world.
    Node* node = Engine::GameObject::Create("Node")->AddComponent<Node>();
};

TEST_F(NodeMatchedDisplay, AMatchedNodePulsesUntilItsMatchEndsAndThenSettles) {
    node->NodeMatchedAction();
    EXPECT_TRUE(node->MatchedNode);
    EXPECT_GT(SwingOver(0.6), 0.02f) << "pulsing";
    EXPECT_GT(SwingOver(0.6), 0.02f) << "the pulse repeats";
    node->NodeEndMatchedAction();
    EXPECT_FALSE(node->MatchedNode);
    // The flag is already false, but the scale gets 0.4 s to finish the pending end before it has
    // to be at rest.
    harness.RunFor(0.1 + 0.25 + 0.05);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_LT(SwingOver(0.5), 1e-4f) << "settled for good";
}

// The scale over 0.6 s after a match, with a second match 0.15 s in.
std::vector<float> PulseTrace(bool matchAgain) {
    // Each trace has a harness of its own, so two runs start from the same state and can be
    // compared value for value, without a tolerance. At 60 frames a second, frame 9 is 0.15 s and
    // 36 frames are 0.6 s.
    Engine::Harness harness;
    Node* node = Engine::GameObject::Create("Node")->AddComponent<Node>();
    node->NodeMatchedAction();
    std::vector<float> trace;
    for (int frame = 0; frame < 36; ++frame) {
        if (frame == 9 && matchAgain) node->NodeMatchedAction();
        harness.Step();
        trace.push_back(node->transform().localScale().x);
    }
    return trace;
}

TEST(NodeMatchedPulse, MatchingAgainWhileMatchedLeavesThePulseAsItWas) {
    EXPECT_EQ(PulseTrace(true), PulseTrace(false));
}

TEST_F(NodeMatchedDisplay, EndingANodeThatIsNotMatchedDoesNothing) {
    // A scale other than 1 makes any settling visible: an end that ran regardless would pull the
    // node back towards 1.
    node->transform().SetLocalScale(glm::vec3(0.5f));
    node->NodeEndMatchedAction();
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(NodeMatchedDisplay, MatchedAgainWithinTheEndDelayKeepsPulsing) {
    node->NodeMatchedAction();
    harness.RunFor(0.3);
    node->NodeEndMatchedAction();
    // 0.05 s is still within the end delay.
    harness.RunFor(0.05);
    node->NodeMatchedAction();
    EXPECT_TRUE(node->MatchedNode);
    EXPECT_GT(SwingOver(1.0), 0.02f) << "the pending end was cancelled";
}

TEST(NodeCreation, CreateNodeSetsIndicesOrientationAndEmptiness) {
    Engine::Harness harness;
    Node* node = Engine::GameObject::Create("Node")->AddComponent<Node>();
    // Set to false first, so the check below proves that CreateNode marks the node empty.
    node->EmptyNode = false;
    node->CreateNode(2, 3);
    EXPECT_EQ(node->XIndex, 2);
    EXPECT_EQ(node->YIndex, 3);
    EXPECT_TRUE(node->EmptyNode);
    EXPECT_EQ(node->MeshEulerInfo, glm::vec3(0.0f)) << "2 + 3 is odd: right-looking";
    EXPECT_EQ(node->GetCandyObjectType(), CandyObjectType::None);
}

}  // namespace
