#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "tests/render/TestGlContext.h"
#include "tests/support/TempDir.h"

namespace Engine {

// A world drawn off screen. One GL context serves the whole suite; every test
// skips, saying why, when none can be made. Frames are also written as PNGs;
// set TWIRL_RENDER_OUTPUT to a folder to keep them.
class RenderFixture : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Sets the frame size (and so the cameras' aspect).
    void Resize(int width, int height);
    // A camera tagged "MainCamera" at position, looking along +z unless turned.
    Camera* AddCamera(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                          const glm::vec3& position, ShaderKind shader = ShaderKind::Lit);
    // The interface tests' backdrop on a 270×480 frame: a camera at z = −5,
    // a blue-to-orange gradient sky and a lit green ball at the origin.
    void AddSkyAndBall();
    // Renders through the main camera and reads the frame back.
    Image Draw();
    // Writes image as name.png and checks the file holds it, top row first.
    void Save(const std::string& name, const Image& image);

    // Pixel of a world point as the main camera sees it.
    glm::vec4 PixelAt(const Image& image, const glm::vec3& world) const;

    int width_ = 96;
    int height_ = 144;
    World world_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<OffscreenTarget> target_;
    TempDir dir_;

private:
    static TestGlContext* context_;
};

// Writes image as name.png into TWIRL_RENDER_OUTPUT when it names a folder.
void KeepFrame(const std::string& name, const Image& image);

// Hue in degrees and the shorter way round between two hues.
float Hue(const glm::vec4& color);
float HueDistance(float a, float b);
float Saturation(const glm::vec4& color);
float Luminance(const glm::vec4& color);
// Largest channel difference, alpha left out.
float ColorDistance(const glm::vec4& a, const glm::vec4& b);

// How far apart two pictures of one size are, alpha left out.
struct PixelDifference {
    int largest = 0;          // in 8-bit steps
    double beyondOne = 0.0;  // the share of channels more than one step apart
};
PixelDifference Difference(const Image& a, const Image& b);

}  // namespace Engine
