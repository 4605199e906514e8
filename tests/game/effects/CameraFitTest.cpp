/*
 * Checks two camera components: one that keeps the horizontal view constant whatever the screen's
 * shape, and one that follows a target. The fit tests set a screen size, build the camera and
 * compare its vertical field of view and orthographic size with values worked out from the aspect
 * ratio. The follow tests advance whole frames and measure how much of the way to the goal is left
 * after a known number of physics steps.
 */
#include <gtest/gtest.h>

#include "authoring/CameraRigBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/Harness.h"
#include "ui/effects/CameraController.h"
#include "ui/effects/HorizontalCamera.h"

namespace {

// A camera with the horizontal fit, on a screen of the given size.
class HorizontalCameraTest : public ::testing::Test {
protected:
    // The screen size is global and outlives the fixture, so it is put back for the tests that run
    // afterwards.
    ~HorizontalCameraTest() override {
        Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    }

    // The resolution is set before the camera is built, so the first fit already uses it. Calling
    // this again builds another camera, and both pointers then mean the newest one.
    void Make(int width, int height) {
        Engine::Screen::SetResolution(width, height);
        harness.world().BeginConstruction();
        camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        fit = camera->gameObject().AddComponent<HorizontalCamera>();
        harness.world().EndConstruction();
    }

    Engine::Harness harness;
    Engine::Camera* camera = nullptr;
    HorizontalCamera* fit = nullptr;
};

TEST_F(HorizontalCameraTest, KeepsTheHorizontalViewOnEveryScreenShape) {
    const struct {
        int width, height;
        float fieldOfView, orthographicSize;
    } cases[] = {
        {1000, 1000, 60.0f, 5.0f},     // square: the vertical view is the horizontal one
        {1080, 1920, 91.49f, 8.889f},  // 9:16 portrait
        {1920, 1080, 35.98f, 2.8125f},  // 16:9 landscape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Make(c.width, c.height);
        // The vertical angle is 2 atan(tan(horizontal / 2) / aspect). At 9:16 the aspect is
        // 0.5625, so 60 degrees gives 2 atan(0.5774 / 0.5625) = 91.49, and the orthographic size
        // is 5 / 0.5625 = 8.889.
        EXPECT_NEAR(camera->fieldOfView(), c.fieldOfView, 0.01f);
        EXPECT_NEAR(camera->orthographicSize(), c.orthographicSize, 0.001f);
    }
}

TEST_F(HorizontalCameraTest, RefitsWhenTheScreenTurnsAndWhenEitherValueChanges) {
    Make(1000, 1000);
    Engine::Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f) << "not before the next frame";
    harness.Step();
    EXPECT_NEAR(camera->fieldOfView(), 91.49f, 0.01f);

    // Unlike a change of screen, which waits for the next frame, the setters refit at once, so no
    // Step comes between them and the checks.
    fit->SetFieldOfView(90.0f);
    EXPECT_NEAR(camera->fieldOfView(), 121.3f, 0.1f);  // 2 atan(1 / 0.5625)
    fit->SetOrthographicSize(9.0f);
    // 9 / 0.5625 = 16.
    EXPECT_NEAR(camera->orthographicSize(), 16.0f, 1e-4f);
}

TEST(CameraRigBuilderTest, TheHorizontalFitTakesTheGivenViewAtOnce) {
    Engine::Harness harness;
    Engine::Screen::SetResolution(1080, 1920);
    harness.world().BeginConstruction();
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    HorizontalCamera* fit = CameraRigBuilder::AddHorizontalFit(*camera, 60.0f, 4.5f);
    harness.world().EndConstruction();
    EXPECT_FLOAT_EQ(fit->FieldOfView(), 60.0f);
    EXPECT_NEAR(camera->fieldOfView(), 91.49f, 0.01f);
    // 4.5 / 0.5625 = 8. The camera holds the fitted value, while the component keeps the
    // horizontal one it was given.
    EXPECT_NEAR(camera->orthographicSize(), 8.0f, 1e-4f);
    // No fixture does this here. The EXPECT checks above don't end the test when they fail, so the
    // line is still reached.
    Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
}

// A follow camera behind a target.
class CameraControllerTest : public ::testing::Test {
protected:
    // The target is created but not handed to the follower, so each test decides whether there is
    // one.
    CameraControllerTest() {
        harness.world().BeginConstruction();
        target = Engine::GameObject::Create("Target");
        target->transform().SetPosition({4.0f, 0.0f, 2.0f});
        cameraObject = Engine::GameObject::Create("Camera");
        follow = cameraObject->AddComponent<CameraController>();
        follow->offset = {0.0f, 6.0f, -8.0f};
        follow->smoothSpeed = 0.25f;
        harness.world().EndConstruction();
    }

    glm::vec3 Position() const { return cameraObject->transform().position(); }

    Engine::Harness harness;
    Engine::GameObject* target = nullptr;
    Engine::GameObject* cameraObject = nullptr;
    CameraController* follow = nullptr;
};

TEST_F(CameraControllerTest, WithoutATargetItStaysPut) {
    harness.RunFor(1.0);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

TEST_F(CameraControllerTest, EachPhysicsStepClosesTheSmoothSpeedShareAndLooksAtTheTarget) {
    follow->target = &target->transform();
    // The offset is added along the world's axes: (4, 0, 2) + (0, 6, -8) = (4, 6, -6).
    const glm::vec3 goal = target->transform().position() + follow->offset;
    // 1/60 s frames hold no full 0.02 s step on the first frame; a handful
    // of frames holds a known number of them.
    harness.Step(3);  // 0.05 s: two physics steps
    // The camera starts at the origin, so the length of the goal is the distance it had to cover
    // at first.
    const float left = glm::length(goal - Position()) / glm::length(goal);
    // Each step closes a quarter of what is left, so two steps leave 0.75 * 0.75 = 0.5625 of the
    // way.
    EXPECT_NEAR(left, 0.75f * 0.75f, 1e-4f);
    const glm::vec3 toTarget = glm::normalize(target->transform().position() - Position());
    EXPECT_NEAR(glm::dot(cameraObject->transform().forward(), toTarget), 1.0f, 1e-5f);
    EXPECT_NEAR(cameraObject->transform().right().y, 0.0f, 1e-5f) << "no roll";

    harness.RunFor(3.0);
    EXPECT_LT(glm::length(goal - Position()), 1e-3f);
}

TEST_F(CameraControllerTest, ASmoothSpeedAboveOneIsClampedToAJumpOntoTheGoal) {
    follow->target = &target->transform();
    // Without the clamp a share of 3 would carry the camera past the goal to twice its first
    // distance on the far side.
    follow->smoothSpeed = 3.0f;
    // Two frames are 0.033 s, enough for one physics step, and the jump needs no more than that.
    harness.Step(2);
    EXPECT_LT(glm::length(target->transform().position() + follow->offset - Position()), 1e-5f);
}

}  // namespace
