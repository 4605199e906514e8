/*
 * Draws small scenes of meshes, a gradient background and a light, then checks the pixels where
 * the camera says world points land. Each test places its objects in the fixture's world, calls
 * Draw once or more and probes the returned image. Unlit meshes and the gradient are compared by
 * colour, since their expected value can be worked out, while lit ones are judged by hue,
 * saturation or brightness, or against another frame. Where a test draws more than once, the scene
 * changes in between and the later frame has to show it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/GradientBackground.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

class SceneRenderTest : public RenderFixture {
protected:
    GradientBackground* AddBackground(const glm::vec4& top, const glm::vec4& bottom) {
        auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
        bg->material()->SetColor(Material::kTopColor, top);
        bg->material()->SetColor(Material::kBottomColor, bottom);
        return bg;
    }
    // The gradient's colour at pixel row y.
    glm::vec4 GradientAt(const glm::vec4& top, const glm::vec4& bottom, int y) const {
        // Half a pixel is added because a row's colour is that of its middle: of 144 rows, row 0
        // lies 0.0035 of the way up and row 143 0.9965.
        return glm::mix(bottom, top, (static_cast<float>(y) + 0.5f) / static_cast<float>(height_));
    }
};

const glm::vec4 kSky{0.20f, 0.45f, 0.95f, 1.0f};
const glm::vec4 kSand{0.95f, 0.80f, 0.35f, 1.0f};
const glm::vec4 kRed{0.90f, 0.12f, 0.15f, 1.0f};

TEST_F(SceneRenderTest, APerspectiveCameraSeesTheSphereInFrontOfTheGradient) {
    AddBackground(kSky, kSand);
    AddCamera({0, 0, -5});
    AddMesh("Sphere", MeshBuilder::Sphere(1.0f, 48, 24), kRed, {0, 0, 0});
    const Image frame = Draw();
    Save("perspective_sphere", frame);

    const glm::vec4 centre = frame.At(width_ / 2, height_ / 2);
    EXPECT_LT(HueDistance(Hue(centre), Hue(kRed)), 12.0f) << "hue " << Hue(centre);
    // A grey would have hue 0, which is only 2.3 degrees from kRed's 357.7 and would pass the hue
    // check, so the colour has to be a strong one too.
    EXPECT_GT(Saturation(centre), 0.6f);

    const int top = height_ - 1, right = width_ - 1;
    for (const int x : {0, right}) {
        EXPECT_LT(ColorDistance(frame.At(x, top), kSky), 0.02f) << "top corner x " << x;
        EXPECT_LT(ColorDistance(frame.At(x, 0), kSand), 0.02f) << "bottom corner x " << x;
    }
    // The outline sits where the camera says a point of the sphere projects.
    EXPECT_LT(HueDistance(Hue(PixelAt(frame, {0.8f, 0, 0})), Hue(kRed)), 12.0f);
    EXPECT_LT(HueDistance(Hue(PixelAt(frame, {0, 0.8f, 0})), Hue(kRed)), 12.0f);
    // Seen from 5 away, a sphere of radius 1 hides the plane z = 0 out to 5 / sqrt(24) = 1.02
    // units, so 0.8 falls on it and 1.3 on the background.
    const glm::vec3 outside = Camera::main()->WorldToScreenPoint({1.3f, 0, 0});
    EXPECT_LT(ColorDistance(frame.At(static_cast<int>(outside.x), static_cast<int>(outside.y)),
                            GradientAt(kSky, kSand, static_cast<int>(outside.y))),
              0.02f);
    EXPECT_EQ(renderer_->stats().meshes, 1);
}

TEST_F(SceneRenderTest, AnOrthographicCameraShowsItsSizeInWorldUnits) {
    // Portrait: an orthographic size of 2 is 36 pixels per unit both ways.
    AddBackground(kSky, kSand);
    Camera* camera = AddCamera({0, 0, -5});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    AddMesh("Box", MeshBuilder::Box(glm::vec3(2.0f)), {0.1f, 0.8f, 0.2f, 1.0f}, {0, 0, 0}, ShaderKind::Unlit);
    const Image frame = Draw();
    Save("orthographic_box", frame);

    const glm::vec4 green{0.1f, 0.8f, 0.2f, 1.0f};
    // An orthographic size is half the frame's height, so 144 rows show 4 units and unit is 36.
    // The box reaches 1 unit from the middle and covers columns 12 to 83. The probes look at 13
    // and 82 inside and 10 and 85 outside, leaving out the pixels right at the edge.
    const int cx = width_ / 2, cy = height_ / 2, unit = height_ / 4;
    struct Probe {
        int x, y;
        bool inside;
    };
    const Probe probes[] = {{cx, cy, true},
                            {cx - unit + 1, cy, true},         {cx - unit - 2, cy, false},
                            {cx + unit - 2, cy, true},         {cx + unit + 1, cy, false},
                            {cx, cy + unit - 2, true},         {cx, cy + unit + 1, false},
                            {cx, cy - unit + 1, true},         {cx, cy - unit - 2, false}};
    for (const Probe& p : probes) {
        const glm::vec4 seen = frame.At(p.x, p.y);
        const glm::vec4 expected = p.inside ? green : GradientAt(kSky, kSand, p.y);
        EXPECT_LT(ColorDistance(seen, expected), 0.02f) << "pixel " << p.x << "," << p.y;
    }
}

TEST_F(SceneRenderTest, TheGradientFollowsItsMaterialFrameByFrame) {
    GradientBackground* bg = AddBackground(kSky, kSand);
    AddCamera({0, 0, -5});
    // This frame is drawn with the old colours, so the next can only show dusk if the change is
    // taken up after a first use.
    Draw();
    const glm::vec4 dusk{0.35f, 0.10f, 0.45f, 1.0f};
    bg->material()->SetColor(Material::kTopColor, dusk);
    const Image frame = Draw();
    EXPECT_LT(ColorDistance(frame.At(0, height_ - 1), dusk), 0.02f);
    EXPECT_LT(ColorDistance(frame.At(0, 0), kSand), 0.02f);
    // Halfway up, halfway between.
    EXPECT_LT(ColorDistance(frame.At(0, height_ / 2), glm::mix(kSand, dusk, 0.5f)), 0.02f);
}

TEST_F(SceneRenderTest, TheSideFacingTheLightIsTheBrightOne) {
    AddCamera({0, 0, -5});
    AddMesh("Sphere", MeshBuilder::Sphere(1.0f, 48, 24), glm::vec4(0.8f, 0.8f, 0.8f, 1.0f), {0, 0, 0});
    Light* light = GameObject::Create("Sun")->AddComponent<Light>();
    // Two front points of the sphere, left and right of the middle.
    const glm::vec3 left{-0.6f, 0, -0.8f}, right{0.6f, 0, -0.8f};
    struct Case {
        float yaw;  // the light shines along +x at 90 degrees, along -x at -90
        bool leftBrighter;
    };
    for (const Case c : {Case{90.0f, true}, Case{-90.0f, false}}) {
        // At yaw 90 the light travels along (1, 0, 0). The left point's normal is (-0.6, 0, -0.8),
        // which faces it with a cosine of 0.6, while the right one's is -0.6 and faces away.
        light->transform().SetEulerAngles({0, c.yaw, 0});
        const Image frame = Draw();
        Save(c.leftBrighter ? "lit_from_left" : "lit_from_right", frame);
        const float l = Luminance(PixelAt(frame, left)), r = Luminance(PixelAt(frame, right));
        if (c.leftBrighter)
            EXPECT_GT(l, r + 0.2f) << "yaw " << c.yaw;
        else
            EXPECT_GT(r, l + 0.2f) << "yaw " << c.yaw;
    }
}

TEST_F(SceneRenderTest, AChangedMeshIsUploadedAgain) {
    AddCamera({0, 0, -5});
    MeshRenderer* sphere = AddMesh("Sphere", MeshBuilder::Sphere(1.0f), kRed, {0, 0, 0}, ShaderKind::Unlit);
    const glm::vec3 rim{0.8f, 0, 0};
    EXPECT_LT(ColorDistance(PixelAt(Draw(), rim), kRed), 0.02f);

    std::vector<glm::vec3> shrunk = sphere->mesh()->vertices();
    for (glm::vec3& v : shrunk) v *= 0.5f;
    sphere->mesh()->SetVertices(shrunk);
    const Image frame = Draw();
    // At half size the sphere ends near 0.5, so the pixel at 0.8 is bare. Without a background
    // that is the clear colour.
    EXPECT_LT(ColorDistance(PixelAt(frame, rim), renderer_->lighting().clearColor), 0.02f);
    EXPECT_LT(ColorDistance(PixelAt(frame, {0.3f, 0, 0}), kRed), 0.02f);
}

TEST_F(SceneRenderTest, ALookDownCameraSeesTheBoardPlaneWithFarRowsAtTheTop) {
    // The board lies in x-z; a camera above it looking down has +z up the screen.
    AddCamera({0, 10, 0}, {90, 0, 0});
    AddMesh("Far", MeshBuilder::Box({1, 0.2f, 1}), {0.9f, 0.1f, 0.1f, 1}, {0, 0, 2}, ShaderKind::Unlit);
    AddMesh("Near", MeshBuilder::Box({1, 0.2f, 1}), {0.1f, 0.1f, 0.9f, 1}, {0, 0, -2}, ShaderKind::Unlit);
    const Image frame = Draw();
    Save("look_down", frame);
    // Turned 90 degrees down, the camera sees z = 2 above the middle row and z = -2 below it; red
    // and blue tell which box is which.
    const glm::vec3 far = Camera::main()->WorldToScreenPoint({0, 0, 2});
    EXPECT_GT(far.y, height_ / 2.0f);
    EXPECT_GT(frame.At(static_cast<int>(far.x), static_cast<int>(far.y)).r, 0.8f);
    const glm::vec3 near = Camera::main()->WorldToScreenPoint({0, 0, -2});
    EXPECT_GT(frame.At(static_cast<int>(near.x), static_cast<int>(near.y)).b, 0.8f);
}

// A renderer that drew other frames first (a menu without meshes, say)
// draws its meshes as one that draws them from its first frame.
TEST_F(SceneRenderTest, MeshesLookTheSameWhateverFramesTheRendererDrewBefore) {
    AddBackground(kSky, kSand);
    Camera* camera = AddCamera({0, 0, -5});
    GameObject& sphere = AddMesh("Sphere", MeshBuilder::Sphere(1.0f, 32, 16), kRed, {-0.6f, 0, 0})->gameObject();
    MeshRenderer* glass =
        AddMesh("Glass", MeshBuilder::Box(glm::vec3(1.2f)), {0.2f, 0.5f, 0.9f, 0.5f}, {0.7f, 0.3f, -1.0f});
    // An alpha of 0.5 does not blend by itself; the blend mode does that. The box stands in front
    // of part of the sphere, so the order of drawing shows in the pixels.
    glass->sharedMaterial()->SetBlend(BlendMode::Alpha);
    const Image expected = Draw();
    ASSERT_EQ(renderer_->stats().meshes, 2);
    Save("meshes_first_frame", expected);

    struct Case {
        const char* name;
        std::vector<GameObject*> hidden;  // in the frame drawn before
        glm::vec3 eye;                    // of that frame
    };
    const glm::vec3 eye{0, 0, -5};
    const Case cases[] = {
        {"no camera", {&camera->gameObject()}, eye},
        {"the background alone", {&sphere, &glass->gameObject()}, eye},
        {"only the blended mesh", {&sphere}, eye},
        {"only the opaque mesh", {&glass->gameObject()}, eye},
        {"both meshes seen from elsewhere", {}, {1.0f, 0.5f, -6.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new renderer for each case, so the one frame drawn before is its whole history.
        renderer_ = std::make_unique<Renderer>();
        for (GameObject* object : c.hidden) object->SetActive(false);
        camera->transform().SetPosition(c.eye);
        Draw();
        for (GameObject* object : c.hidden) object->SetActive(true);
        camera->transform().SetPosition(eye);
        const Image frame = Draw();
        EXPECT_EQ(renderer_->stats().meshes, 2);
        // No tolerance: one step in one colour channel is a difference.
        EXPECT_EQ(Difference(frame, expected).largest, 0);
    }
}

}  // namespace
}  // namespace Engine
