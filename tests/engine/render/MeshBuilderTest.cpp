/*
 * Checks generated meshes by measuring them: winding, triangle area, enclosed volume, bounds,
 * normals and texture coordinates. Solids run through one parameterized test fed from a table of
 * closed-form volumes and sizes, while extruded outlines and flat shapes have tests of their own.
 * Curved shapes are built from flat facets, so their measurements are compared with a tolerance.
 * Validity is asserted before the solids are measured, since the measuring code follows indices
 * into the vertex list.
 */
#include <functional>
#include <string>

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "tests/support/MeshChecks.h"

namespace Engine {
namespace {

// The cross product's length is twice the triangle's area, and comparing its square avoids a root.
// The limit of 1e-14 therefore catches triangles with an area below 5e-8. Indices are read three
// at a time without a check, so the mesh must already have passed IsValid.
int DegenerateTriangles(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    int count = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (glm::dot(face, face) < 1e-14f) ++count;
    }
    return count;
}

// The mesh is held as a function, so it is built inside its own test and not while the table is
// being set up. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct SolidCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> build;
    float volume;
    glm::vec3 size;
    glm::vec3 center{0.0f};
};

// SignedArea gives twice the enclosed area, hence the half before multiplying by the depth.
float StarVolume(float depth) { return Outline::SignedArea(Outline::Star(5, 1.0f, 0.5f)) * 0.5f * depth; }

// The sizes include the curved parts. The capsule's height of 2 leaves a cylinder of height 1
// between two half spheres of radius 0.5, and the torus is 2 * (0.5 + 0.15) = 1.3 across. The
// sharp star is 0.5 + 0.5 cos 36 = 0.905 high, which puts the middle of its box at (0.5 - 0.405) /
// 2 = 0.0477.
const SolidCase kSolids[] = {
    {"Sphere", [] { return MeshBuilder::Sphere(0.5f, 48, 24); }, 4.0f / 3.0f * glm::pi<float>() * 0.125f, {1, 1, 1}},
    {"Capsule", [] { return MeshBuilder::Capsule(0.5f, 2.0f, 48, 12); },
     glm::pi<float>() * 0.25f + 4.0f / 3.0f * glm::pi<float>() * 0.125f, {1, 2, 1}},
    {"Cylinder", [] { return MeshBuilder::Cylinder(0.5f, 1.0f, 64); }, glm::pi<float>() * 0.25f, {1, 1, 1}},
    {"Cone", [] { return MeshBuilder::Cone(0.5f, 1.0f, 64); }, glm::pi<float>() * 0.25f / 3.0f, {1, 1, 1}},
    {"Torus", [] { return MeshBuilder::Torus(0.5f, 0.15f, 64, 24); },
     2.0f * glm::pi<float>() * glm::pi<float>() * 0.5f * 0.0225f, {1.3f, 0.3f, 1.3f}},
    {"Box", [] { return MeshBuilder::Box({1, 2, 3}); }, 6.0f, {1, 2, 3}},
    // (a-2r)^3 + 3*2r*(a-2r)^2 + 3*pi*r^2*(a-2r) + 4/3*pi*r^3 for a = 1, r = 0.2
    {"RoundedBox", [] { return MeshBuilder::RoundedBox({1, 1, 1}, 0.2f, 8); },
     0.216f + 0.432f + glm::pi<float>() * 0.04f * 1.8f + 4.0f / 3.0f * glm::pi<float>() * 0.008f, {1, 1, 1}},
    // A five-pointed star is centred on its circle: its box reaches 0.5 up
    // but only 0.5 cos 36 down.
    {"SharpStar", [] { return MeshBuilder::Extrude(Outline::Star(5, 1.0f, 0.5f), 0.3f); }, StarVolume(0.3f),
     {0.951f, 0.905f, 0.3f}, {0.0f, 0.0477f, 0.0f}},
    // A disc of radius 0.5, depth 0.4, both rims rounded by 0.1: the cylinder
    // less two rings of (1 - pi/4) r^2 around a radius of 0.4 + 0.7766 r.
    {"BevelledDisc", [] { return MeshBuilder::Extrude(Outline::Circle(1.0f, 96), 0.4f, 0.1f, 8); },
     glm::pi<float>() * 0.25f * 0.4f - 2.0f * (1.0f - glm::pi<float>() / 4.0f) * 0.01f * glm::two_pi<float>() * 0.47766f,
     {1, 1, 0.4f}},
};

class SolidMeshTest : public testing::TestWithParam<SolidCase> {};

TEST_P(SolidMeshTest, IsClosedFacesOutwardsAndHasItsSize) {
    const SolidCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = c.build();
    // Stops here on a bad mesh, because the checks below would otherwise read past the vertex
    // list.
    ASSERT_TRUE(mesh->IsValid());
    EXPECT_EQ(mesh->normals().size(), mesh->vertexCount());
    EXPECT_EQ(mesh->uv().size(), mesh->vertexCount());
    EXPECT_EQ(MisWoundTriangles(*mesh), 0);
    EXPECT_EQ(DegenerateTriangles(*mesh), 0);
    // An assertion ends the test at the first bad normal, where an expectation could report
    // thousands.
    for (const glm::vec3& n : mesh->normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    // Facets cut inside the true curve. A cylinder of 64 sides loses about 0.16 percent of its
    // volume, well within the 2 percent allowed. The sign matters too, since a solid turned inside
    // out would give a negative volume.
    EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volume * 0.02f);
    const glm::vec3 size = mesh->bounds().size();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.size[axis], 0.01f) << "axis " << axis;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mesh->bounds().center[axis], c.center[axis], 0.01f) << "axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(MeshBuilder, SolidMeshTest, testing::ValuesIn(kSolids),
                         [](const testing::TestParamInfo<SolidCase>& info) { return info.param.name; });

TEST(MeshBuilder, CandyShapesExtrudeIntoClosedOutwardSolids) {
    const std::vector<std::vector<glm::vec2>> outlines = {
        Outline::Heart(1.0f, 0.9f), Outline::Diamond(0.8f, 1.0f), Outline::Drop(0.8f, 1.0f),
        Outline::Star(5, 1.0f, 0.5f), Outline::RegularPolygon(6, 1.0f), Outline::RegularPolygon(3, 1.0f)};
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const std::shared_ptr<Mesh> mesh = MeshBuilder::Extrude(outlines[i], 0.35f, 0.08f, 4);
        ASSERT_TRUE(mesh->IsValid()) << "outline " << i;
        EXPECT_EQ(MisWoundTriangles(*mesh), 0) << "outline " << i;
        // This is the volume of the same outline with sharp rims, an upper bound for the rounded
        // solid. For the hexagon it is 0.6495 * 0.35 = 0.227, so the result must lie between 0.136
        // and 0.227.
        const float prism = Outline::SignedArea(outlines[i]) * 0.5f * 0.35f;
        // Rounding only takes material away, and not most of it.
        EXPECT_LT(SignedVolume(*mesh), prism) << "outline " << i;
        EXPECT_GT(SignedVolume(*mesh), prism * 0.6f) << "outline " << i;
    }
}

TEST(MeshBuilder, FlatShapesFaceMinusZWithTheirArea) {
    struct Case {
        std::string name;
        std::shared_ptr<Mesh> mesh;
        float area;
    };
    // The disc needs many sides for the tight tolerance below: 256 lose about 0.01 percent of the
    // area, while 48 would lose 0.29 percent and fail.
    const Case cases[] = {
        {"Quad", MeshBuilder::Quad(2.0f, 3.0f), 6.0f},
        {"Disc", MeshBuilder::Disc(0.5f, 256), glm::pi<float>() * 0.25f},
        {"Heart", MeshBuilder::Flat(Outline::Heart(1.0f, 1.0f)), Outline::SignedArea(Outline::Heart(1.0f, 1.0f)) * 0.5f},
    };
    for (const Case& c : cases) {
        const auto& v = c.mesh->vertices();
        const auto& t = c.mesh->triangles();
        float area = 0.0f;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // The cross product points to the visible side. Corners (0,0), (0,1), (1,0) give z =
            // -1, so the triangle faces -z. Testing each triangle also means that the lengths
            // summed below cannot hide one that is flipped.
            EXPECT_LT(face.z, 0.0f) << c.name;
            area += glm::length(face) * 0.5f;
        }
        EXPECT_NEAR(area, c.area, c.area * 0.001f) << c.name;
        for (const glm::vec3& n : c.mesh->normals()) EXPECT_EQ(n, glm::vec3(0, 0, -1)) << c.name;
    }
}

TEST(MeshBuilder, QuadUvsFollowXAndY) {
    const std::shared_ptr<Mesh> quad = MeshBuilder::Quad(1.0f, 1.0f);
    for (std::size_t i = 0; i < quad->vertexCount(); ++i) {
        // The quad is centred on the origin, so positions from -0.5 to 0.5 become coordinates from
        // 0 to 1.
        EXPECT_FLOAT_EQ(quad->uv()[i].x, quad->vertices()[i].x + 0.5f);
        EXPECT_FLOAT_EQ(quad->uv()[i].y, quad->vertices()[i].y + 0.5f);
    }
}

TEST(MeshBuilder, RoundedBoxRadiusIsClampedToHalfTheSmallestSide) {
    // The radius of 5 must shrink to 0.1, half of the 0.2 side. Unclamped, the flat part between
    // the rounded edges would have a negative length and the box would outgrow its size.
    const std::shared_ptr<Mesh> box = MeshBuilder::RoundedBox({1.0f, 0.2f, 1.0f}, 5.0f, 4);
    EXPECT_NEAR(box->bounds().size().y, 0.2f, 1e-5f);
    EXPECT_NEAR(box->bounds().size().x, 1.0f, 1e-5f);
    EXPECT_EQ(MisWoundTriangles(*box), 0);
}

}  // namespace
}  // namespace Engine
