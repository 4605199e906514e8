/*
 * Draws a test's world into an off-screen target and reads the pixels back, with colour measures
 * to judge them by. The suite's GL context has to exist before SetUp makes the renderer and
 * target, and to outlive them, so TearDown drops both while it still stands. Resize keeps the
 * frame size, the global Screen and the target in step, and Draw, Save and PixelAt rest on that.
 * Image rows run from the bottom up, while a PNG's start at the top.
 */
#include "tests/render/RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <stb_image.h>

#include "engine/platform/PngWriter.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Screen.h"

namespace Engine {

TestGlContext* RenderFixture::context_ = nullptr;

void RenderFixture::SetUpTestSuite() { context_ = new TestGlContext(); }

void RenderFixture::TearDownTestSuite() {
    delete context_;
    context_ = nullptr;
}

// GTEST_SKIP and ASSERT_TRUE leave just this function, so a derived SetUp that goes on to use
// renderer_ has to check IsSkipped() first.
void RenderFixture::SetUp() {
    if (!context_->valid()) GTEST_SKIP() << "no OpenGL ES 3 context: " << context_->error();
    renderer_ = std::make_unique<Renderer>();
    ASSERT_TRUE(renderer_->valid());
    Resize(width_, height_);
}

void RenderFixture::TearDown() {
    target_.reset();
    renderer_.reset();
    // Screen outlives the test, so the default size is put back for whatever runs next in the
    // process.
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

void RenderFixture::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Screen::SetResolution(width, height);
    target_ = std::make_unique<OffscreenTarget>(width, height);
    ASSERT_TRUE(target_->valid());
}

Camera* RenderFixture::AddCamera(const glm::vec3& position, const glm::vec3& eulerDegrees) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(eulerDegrees);
    return object->AddComponent<Camera>();
}

MeshRenderer* RenderFixture::AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                                     const glm::vec3& position, ShaderKind shader) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    auto material = std::make_shared<Material>(shader, name);
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

void RenderFixture::AddSkyAndBall() {
    Resize(270, 480);
    AddCamera({0, 0, -5});
    auto* sky = GameObject::Create("Sky")->AddComponent<GradientBackground>();
    sky->material()->SetColor(Material::kTopColor, {0.15f, 0.35f, 0.85f, 1});
    sky->material()->SetColor(Material::kBottomColor, {0.85f, 0.55f, 0.15f, 1});
    AddMesh("Ball", MeshBuilder::Sphere(1.0f, 24, 16), {0.2f, 0.8f, 0.3f, 1}, {0, 0, 0});
}

Image RenderFixture::Draw() {
    target_->Bind();
    renderer_->RenderMain(width_, height_);
    return target_->ReadPixels();
}

void RenderFixture::Save(const std::string& name, const Image& image) {
    const std::filesystem::path path = dir_.Path() / (name + ".png");
    ASSERT_TRUE(PngWriter::Write(path.string(), image));
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb_image hand back RGBA whatever the file holds, so png[0] to
    // png[3] are one pixel.
    unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, image.width());
    EXPECT_EQ(h, image.height());
    // The file's first row is the frame's top row.
    const glm::vec4 fileTopLeft = glm::vec4(png[0], png[1], png[2], png[3]) / 255.0f;
    EXPECT_EQ(fileTopLeft, image.At(0, image.height() - 1));
    stbi_image_free(png);
    KeepFrame(name, image);
}

glm::vec4 RenderFixture::PixelAt(const Image& image, const glm::vec3& world) const {
    const glm::vec3 screen = Camera::main()->WorldToScreenPoint(world);
    // The cast drops the fraction: x = 48.7 reads column 48. The point has to project inside the
    // frame, and something nearer the camera on the same pixel is what gets read.
    return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void KeepFrame(const std::string& name, const Image& image) {
    const char* keep = std::getenv("TWIRL_RENDER_OUTPUT");
    if (!keep || !*keep) return;
    std::filesystem::create_directories(keep);
    EXPECT_TRUE(PngWriter::Write((std::filesystem::path(keep) / (name + ".png")).string(), image)) << name;
}

// Picks the third of the circle by the largest channel. For (0.2, 0.45, 0.95) blue leads with a
// span of 0.75, so h = -0.33 + 4 = 3.67, or 220 degrees. A red leaning to blue comes out negative
// and is turned up by 360; grey gives 0, the same as pure red.
float Hue(const glm::vec4& c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    const float span = high - low;
    if (span <= 0.0f) return 0.0f;
    float h;
    if (high == c.r)
        h = std::fmod((c.g - c.b) / span, 6.0f);
    else if (high == c.g)
        h = (c.b - c.r) / span + 2.0f;
    else
        h = (c.r - c.g) / span + 4.0f;
    h *= 60.0f;
    return h < 0.0f ? h + 360.0f : h;
}

// 350 and 10 differ by 340, but the short way round is 20.
float HueDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

float Saturation(const glm::vec4& c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    return high > 0.0f ? (high - low) / high : 0.0f;
}

float Luminance(const glm::vec4& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

float ColorDistance(const glm::vec4& a, const glm::vec4& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

PixelDifference Difference(const Image& a, const Image& b) {
    EXPECT_EQ(a.pixels().size(), b.pixels().size());
    // Pictures of unequal size fail above, and the shorter length keeps the loop inside both.
    const std::size_t size = std::min(a.pixels().size(), b.pixels().size());
    PixelDifference d;
    std::size_t beyondOne = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (i % 4 == 3) continue;
        const int step = std::abs(a.pixels()[i] - b.pixels()[i]);
        d.largest = std::max(d.largest, step);
        if (step > 1) ++beyondOne;
    }
    // size / 4 * 3 counts the colour channels: a 96 x 144 frame has 55296 values, 41472 of them
    // colour.
    d.beyondOne = size > 0 ? static_cast<double>(beyondOne) / static_cast<double>(size / 4 * 3) : 0.0;
    return d;
}

}  // namespace Engine
