/*
 * Checks a camera's conversions between world points, screen pixels and rays, first against points
 * worked out by hand and then by running one conversion back through the other. The fixture holds
 * a World, MakeCamera places posed cameras in it, and the tests compare WorldToScreenPoint,
 * ScreenPointToRay and the matrices. The screen resolution is static state that cameras read when
 * asked, so tests that need a particular size set it and the teardown puts the default back. The
 * last tests cover the aspect override and how the main camera is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The resolution outlives a test, so without this reset a test that relies on the default
    // size, such as the aspect test, would depend on which test ran before it.
    void TearDown() override { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // The camera joins whatever the test has already made, and it starts untagged, so
    // Camera::main() ignores it until the test sets a tag.
    Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, bool orthographic) {
        GameObject* o = GameObject::Create("camera");
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }

    // Removes the part of the offset that runs along the ray and measures what is left, which
    // needs a unit direction. From the origin along (0,0,1), the point (3,4,5) leaves (3,4,0), a
    // distance of 5. The line has no start, so a point behind the ray's origin counts as well.
    static float DistanceToLine(const Ray& ray, glm::vec3 p) {
        const glm::vec3 d = p - ray.origin;
        return glm::length(d - ray.direction * glm::dot(d, ray.direction));
    }

    World world_;
};

}  // namespace

TEST_F(CameraTest, LooksAlongLocalZWithXRightAndYUpAndTheOriginBottomLeft) {
    Screen::SetResolution(1000, 1000);
    struct Case {
        const char* what;
        bool orthographic;
        glm::vec3 world;
        glm::vec3 expected;
    };
    // A 90 degree field of view on a square screen: at depth 10 the view
    // spans 10 units each side. An orthographic size of 5 spans 5 units.
    const Case cases[] = {
        {"straight ahead", false, {0, 0, 10}, {500, 500, 10}},
        {"right edge", false, {10, 0, 10}, {1000, 500, 10}},
        {"top edge", false, {0, 10, 10}, {500, 1000, 10}},
        {"bottom left corner", false, {-5, -5, 5}, {0, 0, 5}},
        {"behind", false, {0, 0, -4}, {500, 500, -4}},
        {"ortho ahead", true, {0, 0, 3}, {500, 500, 3}},
        {"ortho right edge, any depth", true, {5, 0, 50}, {1000, 500, 50}},
        {"ortho bottom", true, {0, -5, 1}, {500, 0, 1}},
    };
    // For the right edge, the half width at depth 10 is 10 * tan 45 = 10, so x = 10 lands at (1 +
    // 1) / 2 * 1000 = 1000. The expected z is the signed depth, so a point behind the camera keeps
    // its -4. The orthographic rows give the same pixel at depth 50 as they would at depth 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0}, c.orthographic);
        camera->SetFieldOfView(90.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(screen.y, c.expected.y, 1e-2f);
        EXPECT_NEAR(screen.z, c.expected.z, 1e-4f);
    }
}

TEST_F(CameraTest, TurnedCamerasKeepTheirOwnRightAndUp) {
    Screen::SetResolution(1000, 1000);
    // Turned 90 degrees about y the camera looks along world +x, its right is
    // world -z; pitched 90 degrees about x it looks down, its up is world +z.
    Camera* yawed = MakeCamera({0, 0, 0}, {0, 90, 0}, false);
    yawed->SetFieldOfView(90.0f);
    // The point is 10 ahead along +x and 10 to the camera's right along -z, so it sits exactly on
    // the right edge.
    EXPECT_NEAR(yawed->WorldToScreenPoint({10, 0, -10}).x, 1000.0f, 1e-2f);
    EXPECT_NEAR(yawed->WorldToScreenPoint({10, 0, 0}).z, 10.0f, 1e-4f);
    Camera* down = MakeCamera({0, 20, 0}, {90, 0, 0}, false);
    down->SetFieldOfView(90.0f);
    // Seen from a height of 20, the point is 20 deep and 20 towards the camera's up, which is the
    // top edge.
    EXPECT_NEAR(down->WorldToScreenPoint({0, 0, 20}).y, 1000.0f, 1e-2f);
    EXPECT_NEAR(down->WorldToScreenPoint({0, 0, 0}).z, 20.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenPointToRayAndWorldToScreenPointAgree) {
    struct Setup {
        const char* what;
        bool orthographic;
        glm::vec3 position;
        glm::vec3 euler;
    };
    const Setup setups[] = {
        {"perspective at the origin", false, {0, 0, 0}, {0, 0, 0}},
        {"perspective above the board", false, {0, 15, -6}, {65, 0, 0}},
        {"perspective turned every way", false, {3, -2, 7}, {20, 130, 35}},
        {"orthographic above the board", true, {0, 15, -6}, {65, 0, 0}},
        {"orthographic turned every way", true, {3, -2, 7}, {20, 130, 35}},
    };
    // On the default 1080 by 1920 screen these are the centre, two opposite corners and two points
    // inside.
    const glm::vec3 pixels[] = {{540, 960, 0}, {0, 0, 0}, {1080, 1920, 0}, {100, 1700, 0}, {900, 300, 0}};
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.what);
        Camera* camera = MakeCamera(s.position, s.euler, s.orthographic);
        const glm::vec3 forward = camera->transform().forward();
        for (const glm::vec3& pixel : pixels) {
            const Ray ray = camera->ScreenPointToRay(pixel);
            // Measured along forward, because the origin of an off-centre ray is further than the
            // near distance from the camera itself.
            EXPECT_NEAR(glm::dot(ray.origin - s.position, forward), camera->nearClipPlane(), 1e-4f)
                << "rays start on the near plane";
            // Orthographic rays are parallel, so the direction must not vary with the pixel.
            if (s.orthographic) {
                EXPECT_NEAR(glm::length(ray.direction - forward), 0.0f, 1e-5f);
            }
            for (float distance : {1.0f, 7.5f, 40.0f}) {
                const glm::vec3 world = ray.GetPoint(distance);
                const glm::vec3 back = camera->WorldToScreenPoint(world);
                EXPECT_NEAR(back.x, pixel.x, 1e-2f);
                EXPECT_NEAR(back.y, pixel.y, 1e-2f);
                // Depth is the projection on forward and not the distance along the ray. The two
                // grow at different rates for an off-centre perspective pixel.
                EXPECT_NEAR(back.z, glm::dot(world - s.position, forward), 1e-3f);
            }
        }
        // The way back: a world point goes to the screen, and the ray through that pixel must pass
        // through the point again. The distance to the line is compared because the ray does not
        // say how far along it the point lies.
        for (const glm::vec3& world : {glm::vec3(1, 0, 2), glm::vec3(-4, 1, 9), glm::vec3(2, -3, 5)}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(DistanceToLine(camera->ScreenPointToRay(screen), world), 0.0f, 1e-3f);
        }
    }
}

TEST_F(CameraTest, TheMatricesProjectAsWorldToScreenPointDoes) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera({2, 9, -4}, {50, -20, 5}, orthographic);
        for (const glm::vec3& world : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 4), glm::vec3(-2, 0, 6)}) {
            // The matrices apply from right to left: world to camera, then projection. Dividing by
            // w gives the perspective shrink, and the range -1 to 1 then maps to pixels, so x = 0
            // becomes 540 on a width of 1080.
            const glm::vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * glm::vec4(world, 1.0f);
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR((ndc.x + 1) * 0.5f * camera->pixelWidth(), screen.x, 1e-2f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f * camera->pixelHeight(), screen.y, 1e-2f);
            EXPECT_GT(ndc.z, -1.0f) << "between the clip planes";
            EXPECT_LT(ndc.z, 1.0f);
            const glm::vec4 inCamera = camera->worldToCameraMatrix() * glm::vec4(world, 1.0f);
            // The object's forward is +z but the view matrix flips it, so a point 10 ahead has z =
            // -10 in camera space and 10 on the screen.
            EXPECT_NEAR(-inCamera.z, screen.z, 1e-3f) << "the camera space looks down -z";
        }
        // Both matrices must come from the same pose, or their product would not be the identity.
        const glm::mat4 roundTrip = camera->cameraToWorldMatrix() * camera->worldToCameraMatrix();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(roundTrip[i][j], i == j ? 1.0f : 0.0f, 1e-5f);
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    // Nothing has set a resolution yet, so this also pins the default portrait screen.
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    Screen::SetResolution(800, 400);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // An explicit aspect wins over later resolution changes until ResetAspect, after which the 100
    // by 100 screen gives 1.
    camera->SetAspect(1.5f);
    Screen::SetResolution(100, 100);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // Zero and negative sizes are raised to 1, which keeps the aspect's division by the height
    // defined.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    EXPECT_EQ(Camera::main(), nullptr) << "untagged";
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    first->gameObject().SetTag("MainCamera");
    Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    second->gameObject().SetTag("MainCamera");
    // Both tagged cameras qualify here, so the one made first wins.
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object rules its camera out even though the component itself is still enabled.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The answer follows the current state, so enabling the first camera again is enough and its
    // tag need not be set anew.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}
