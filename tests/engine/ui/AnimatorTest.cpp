/*
 * Exercises an animator whose states are functions run by Play. A state either returns a tween,
 * which the animator then owns as its running motion, or is a plain callback with nothing to run.
 * Starting a state, or destroying the animator, stops the tween in progress where it stands, and
 * the scale of one overlay shows the effect.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "tests/support/LogCapture.h"

namespace Engine::UI {
namespace {

// An overlay that scales in on "Open" and out on "Close".
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        overlay = GameObject::Create("Overlay");
        animator = overlay->AddComponent<Animator>();
        Transform* t = &overlay->transform();
        animator->AddState("Open", [t] {
            // Setting the scale before the tween is made gives each Play the same start. Close
            // sets none, so it shrinks from wherever the scale stands.
            t->SetLocalScale(glm::vec3(0.5f));
            return Tweens::Scale(*t, glm::vec3(1.0f), 0.4f).SetEase(Ease::Linear);
        });
        animator->AddState("Close", [t] { return Tweens::Scale(*t, glm::vec3(0.0f), 0.4f).SetEase(Ease::Linear); });
    }
    float scale() const { return overlay->transform().localScale().x; }

    World world;
    GameObject* overlay = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysANamedStateFromItsStart) {
    EXPECT_EQ(animator->currentStateName(), "");
    animator->Play("Open");
    EXPECT_TRUE(animator->IsInState("Open"));
    // No frame has run yet: Play calls the state's function at once.
    EXPECT_EQ(scale(), 0.5f);
    world.RunFor(0.2);
    EXPECT_TRUE(animator->IsPlaying());
    // Half of 0.4 s takes the scale from 0.5 to 0.75. The tolerance covers a frame's worth of
    // motion.
    EXPECT_NEAR(scale(), 0.75f, 0.03f);
    world.RunFor(0.3);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(animator->currentStateName(), "Open");

    // Replaying restarts it.
    animator->Play("Open");
    EXPECT_EQ(scale(), 0.5f);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, ANewStateStopsTheRunningOneWhereItStands) {
    animator->Play("Open");
    world.RunFor(0.2);
    animator->Play("Close");
    const float from = scale();
    world.RunFor(0.2);
    // Close is halfway from its start to 0. An Open still running would be writing the same scale.
    EXPECT_NEAR(scale(), from / 2, 0.05f);  // Open no longer pulls towards 1
    world.RunFor(0.3);
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_EQ(animator->currentStateName(), "Close");
}

TEST_F(AnimatorTest, UnscaledStatesRunWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    animator->Play("Open");
    world.RunFor(0.5);
    // Play still sets the starting scale under a time scale of 0; only the tween stands still.
    EXPECT_EQ(scale(), 0.5f);
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    animator->Play("Open");
    world.RunFor(0.5);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(AnimatorTest, CallbackStatesAndUnknownNames) {
    int opened = 0;
    animator->AddCallbackState("Flash", [&opened] { ++opened; });
    animator->Play("Flash");
    animator->Play("Flash");
    EXPECT_EQ(opened, 2);
    // A callback state runs once per Play, even when repeated, and leaves no tween to be playing.
    EXPECT_FALSE(animator->IsPlaying());

    LogCapture log;
    animator->Play("Spin");
    EXPECT_TRUE(log.HasLineContaining("Spin"));
    // An unknown name is logged and leaves the current state as it was.
    EXPECT_EQ(animator->currentStateName(), "Flash");
    EXPECT_FALSE(animator->HasState("Spin"));
}

TEST_F(AnimatorTest, DestroyingTheAnimatorStopsItsState) {
    animator->Play("Open");
    world.RunFor(0.1);
    Destroy(animator);
    world.Frame(1.0f / 60);  // it goes at the end of this frame
    // Read after the frame in which the animator goes, since Open may still move during it. The
    // 0.5 s that follow would be enough for Open to finish.
    const float at = scale();
    world.RunFor(0.5);
    EXPECT_EQ(scale(), at);
}

}  // namespace
}  // namespace Engine::UI
