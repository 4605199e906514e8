/*
 * Draws seven candies in a grid under a steeply tilted camera, then reads the pixel at each one's
 * projected place and compares its hue with the colour it was given. The array index ties a
 * candy's name, mesh and colour to its place, so both loops must run in the same order.
 */
#include <gtest/gtest.h>

#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

// Seven bright colours, each on its own shape, seen from above the way a
// board is: every candy must come out in its own colour where the camera
// says it is.
class CandyShowcaseTest : public RenderFixture {};

TEST_F(CandyShowcaseTest, EachCandyShowsItsColourWhereItStands) {
    Resize(270, 480);
    auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
    bg->material()->SetColor(Material::kTopColor, {0.55f, 0.75f, 0.95f, 1});
    bg->material()->SetColor(Material::kBottomColor, {0.95f, 0.85f, 0.95f, 1});
    AddCamera({0, 9, -3.5f}, {70, 0, 0});

    struct Candy {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        glm::vec4 color;
    };
    const Candy candies[] = {
        {"red heart", MeshBuilder::Extrude(Outline::Heart(0.95f, 0.85f), 0.35f, 0.1f), {0.93f, 0.16f, 0.20f, 1}},
        {"orange drop", MeshBuilder::Extrude(Outline::Drop(0.8f, 1.0f), 0.35f, 0.1f), {1.00f, 0.55f, 0.10f, 1}},
        {"yellow star", MeshBuilder::Extrude(Outline::Star(5, 1.0f, 0.5f), 0.35f, 0.08f), {1.00f, 0.85f, 0.15f, 1}},
        {"green hexagon", MeshBuilder::Extrude(Outline::RegularPolygon(6, 0.95f), 0.35f, 0.1f), {0.25f, 0.80f, 0.30f, 1}},
        {"blue sphere", MeshBuilder::Sphere(0.45f), {0.20f, 0.45f, 0.95f, 1}},
        {"purple diamond", MeshBuilder::Extrude(Outline::Diamond(0.8f, 1.0f), 0.35f, 0.1f), {0.62f, 0.30f, 0.90f, 1}},
        {"pink box", MeshBuilder::RoundedBox(glm::vec3(0.75f), 0.18f), {0.98f, 0.45f, 0.75f, 1}},
    };
    std::vector<glm::vec3> places;
    for (int i = 0; i < 7; ++i) {
        // Three to a row, rows going towards negative z: number 4 lands at (0, 0, 0), and number 6
        // starts the third row at (-1.2, 0, -1.5).
        const glm::vec3 at((i % 3) * 1.2f - 1.2f, 0.0f, 1.5f - (i / 3) * 1.5f);
        MeshRenderer* r = AddMesh(candies[i].name, candies[i].mesh, candies[i].color, at);
        // Flat candies lie on the board facing up.
        r->transform().SetEulerAngles({90, 0, 0});
        places.push_back(at);
    }
    const Image frame = Draw();
    Save("candy_showcase", frame);
    for (int i = 0; i < 7; ++i) {
        const glm::vec4 seen = PixelAt(frame, places[i]);
        // Hue is compared and not the whole colour, since light and shade change a candy's
        // brightness.
        EXPECT_LT(HueDistance(Hue(seen), Hue(candies[i].color)), 14.0f)
            << candies[i].name << ": hue " << Hue(seen) << " wanted " << Hue(candies[i].color);
        // A nearly grey pixel has no dependable hue, so the match above counts only with enough
        // saturation.
        EXPECT_GT(Saturation(seen), 0.35f) << candies[i].name;
    }
    // The gradient background isn't counted as a mesh.
    EXPECT_EQ(renderer_->stats().meshes, 7);
}

}  // namespace
}  // namespace Engine
