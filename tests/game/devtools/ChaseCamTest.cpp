/*
 * Tests a camera that chases one of its anchors, looks at a target, may roll with a reference and
 * can shake. Each frame either shakes the camera around its anchor or lets it look at the target,
 * and the tests use that split to tell the two states apart. Expected positions come from the
 * formula of a critically damped spring, at the harness's 60 frames a second. Where only the end
 * state matters, a test runs a few seconds so the chase has settled.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "devtools/ChaseCam.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

namespace TwirlTests {
namespace {

using Zu::Utility::ChaseCam;

// A camera at the origin with two anchors and a target; the initial shake is
// off unless a test asks for it.
class ChaseCamTest : public ::testing::Test {
protected:
    ChaseCamTest() {
        // The camera gets its anchors, target and shake setting before construction ends, so that
        // it does not begin with its default values.
        harness.world().BeginConstruction();
        near = Engine::GameObject::Create("Near");
        near->transform().SetPosition({10, 0, 0});
        far = Engine::GameObject::Create("Far");
        far->transform().SetPosition({0, 0, 40});
        target = Engine::GameObject::Create("Target");
        target->transform().SetPosition({0, 0, 100});
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        cam = object->AddComponent<ChaseCam>();
        cam->moveTo = {&near->transform(), &far->transform()};
        cam->lookAt = &target->transform();
        cam->shakeDuration = 0.0f;
        harness.world().EndConstruction();
    }

    glm::vec3 position() const { return cam->transform().position(); }
    // How far the camera has come towards `to` from `from`, 0..1.
    float Progress(const glm::vec3& from, const glm::vec3& to) const {
        // Projects the way covered onto the line between the two points and divides by its squared
        // length. At (5, 0, 0) on the way from the origin to (10, 0, 0) this is 50 / 100 = 0.5. A
        // value above 1 means the camera overshot, and movement sideways does not count.
        return glm::dot(position() - from, to - from) / glm::dot(to - from, to - from);
    }

    Engine::Harness harness;
    Engine::GameObject* near = nullptr;
    Engine::GameObject* far = nullptr;
    Engine::GameObject* target = nullptr;
    ChaseCam* cam = nullptr;
};

TEST_F(ChaseCamTest, ChasesItsAnchorLikeACriticallyDampedSpring) {
    // From rest, a critically damped spring has (1 + w t) e^(-w t) of the way
    // left, with w = 2 / chaseTime.
    const auto left = [](double t, double chaseTime) {
        const double w = 2.0 / chaseTime;
        return (1.0 + w * t) * std::exp(-w * t);
    };
    float previous = 0.0f;
    for (int frame = 1; frame <= 30; ++frame) {
        harness.Step();
        const float progress = Progress({0, 0, 0}, {10, 0, 0});
        EXPECT_GT(progress, previous) << "frame " << frame;
        EXPECT_LT(progress, 1.0f) << "never past the anchor";
        previous = progress;
    }
    // With a chase time of 0.5 s, w is 4 and w t is 2 after 30 frames, so 3 e^-2, about 0.41, of
    // the way is left and about 0.59 is done.
    EXPECT_NEAR(previous, 1.0 - left(0.5, 0.5), 0.01);
    harness.RunFor(3.0);
    EXPECT_NEAR(glm::distance(position(), glm::vec3(10, 0, 0)), 0.0f, 1e-3f);
}

TEST_F(ChaseCamTest, DisabledRotationChasesFourTimesSlower) {
    cam->DisableRotation();
    harness.Step(30);
    // The chase time is now 2 s, so w is 1 and w t is 0.5. That leaves 1.5 e^-0.5, about 0.91, and
    // the camera has come only about 0.09 of the way.
    EXPECT_NEAR(Progress({0, 0, 0}, {10, 0, 0}), 1.0 - 1.5 * std::exp(-0.5), 0.01);
    cam->EnableRotation();
    // Enabling rotation has to restore the original chase time, or the camera would stay slow.
    EXPECT_EQ(cam->chaseTime, 0.5f);
}

TEST_F(ChaseCamTest, LooksAtItsTargetWithWorldUp) {
    harness.Step();
    const glm::vec3 toTarget = glm::normalize(target->transform().position() - position());
    EXPECT_NEAR(glm::dot(cam->transform().forward(), toTarget), 1.0f, 1e-5f);
    EXPECT_NEAR(cam->transform().right().y, 0.0f, 1e-5f) << "no roll";
}

TEST_F(ChaseCamTest, RollsWithItsReference) {
    Engine::GameObject* roll = Engine::GameObject::Create("Roll");
    roll->transform().SetEulerAngles({0, 0, 90});  // its up is world -x
    cam->rollTo = &roll->transform();
    harness.RunFor(3.0);
    const glm::vec3 toTarget = glm::normalize(target->transform().position() - position());
    EXPECT_NEAR(glm::dot(cam->transform().forward(), toTarget), 1.0f, 1e-5f);
    // Up as near the reference's as looking at the target allows.
    const glm::vec3 rollUp = roll->transform().up();
    // The camera's up must be at right angles to its view, so the part of the reference's up that
    // points along the view is removed and the rest is brought back to unit length.
    const glm::vec3 reachable = glm::normalize(rollUp - glm::dot(rollUp, toTarget) * toTarget);
    EXPECT_NEAR(glm::dot(cam->transform().up(), reachable), 1.0f, 1e-4f);
}

TEST_F(ChaseCamTest, CameraModeTakesOnlyAnAnchorIndex) {
    const struct {
        int mode;
        // The cases build on each other. There are two anchors, so 2 and -1 are refused and leave
        // mode 1 in place; after 0 is accepted, 5 is refused and leaves 0.
        int expected;
    } cases[] = {{1, 1}, {2, 1}, {-1, 1}, {0, 0}, {5, 0}};
    for (const auto& c : cases) {
        cam->SetCameraMode(c.mode);
        EXPECT_EQ(cam->CameraMode(), c.expected) << "asked " << c.mode;
    }
    cam->SetCameraMode(1);
    harness.RunFor(4.0);
    EXPECT_NEAR(glm::distance(position(), far->transform().position()), 0.0f, 1e-3f);
}

TEST_F(ChaseCamTest, FinishParksTheCurrentAnchor) {
    cam->SetCameraMode(1);
    cam->Finish();
    // Only the anchor of the current mode is moved, and its local position is replaced; the other
    // one keeps its place.
    EXPECT_EQ(far->transform().localPosition(), glm::vec3(-6, 0, 0));
    EXPECT_EQ(near->transform().localPosition(), glm::vec3(10, 0, 0));
}

TEST_F(ChaseCamTest, ShakeLastsHalfASecondOverTheDecreaseFactorWithoutLooking) {
    harness.RunFor(3.0);  // settled on the anchor, looking at the target
    const glm::quat settled = cam->transform().rotation();
    target->transform().SetPosition({50, 0, 100});  // a look would now turn the camera
    // Each frame takes 2.4 / 60 = 0.04 off the 0.5 s. After 12 frames 0.02 is left, and the 13th
    // brings it below zero.
    cam->decreaseFactor = 2.4f;  // 0.5 / 2.4 s: 12.5 frames, so 13 shaking frames
    cam->Shake();
    int shaking = 0;
    // The rotation serves as the sign that the shake is over: it stays exactly the same while
    // shaking, and the first frame that looks again turns towards the moved target. The limit of
    // 100 ends the loop if that turn does not come.
    while (cam->transform().rotation() == settled && shaking < 100) {
        const glm::vec3 before = position();
        harness.Step();
        // The frame that turned the camera is no longer a shaking one and must not be counted.
        if (cam->transform().rotation() != settled) break;
        if (++shaking == 1) {
            EXPECT_LE(glm::distance(position(), near->transform().position()), cam->shakeAmount + 1e-3f);
        }
        EXPECT_NE(position(), before) << "a shaking frame moves the camera";
    }
    EXPECT_EQ(shaking, 13);
    EXPECT_LE(cam->shakeDuration, 0.0f);
}

TEST_F(ChaseCamTest, FreshCameraShakesAroundItsAnchorFirst) {
    cam->shakeDuration = 0.5f;  // as authored by default
    harness.Step();
    // One frame takes off exactly 1/60 s, so the default decrease factor is 1 and the shake lasts
    // its full 0.5 s.
    EXPECT_NEAR(cam->shakeDuration, 0.5f - 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(cam->transform().rotation(), glm::quat(1, 0, 0, 0)) << "no look while shaking";
    harness.RunFor(0.6);
    EXPECT_LE(cam->shakeDuration, 0.0f);
}

}  // namespace
}  // namespace TwirlTests
