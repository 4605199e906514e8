/*
 * Checks polygon triangulation and the two components built on it. Small geometric helpers judge a
 * result without relying on the triangulator: signed area gives the winding, a crossing count
 * tells whether a triangle lies inside, and ExpectTriangulated combines them. Most cases feed
 * hand-made polygons to a Triangulator and look at the index list, where each run of three indices
 * names one triangle by its points' places in the input. The last two tests put components on game
 * objects, which needs a live Harness, and check the mesh and the gizmo spheres made from a
 * handler's points.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/Gizmos.h"
#include "devtools/PointGizmoHandler.h"
#include "devtools/PolygonTester.h"
#include "devtools/Triangulator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Harness.h"

namespace TwirlTests {
namespace {

using Zu::Utility::Triangulator::Triangulator;
using Polygon = std::vector<glm::vec2>;

// Half the cross product of the edges from a. It is positive when a, b, c run counter-clockwise
// with y up, negative when clockwise and zero when they are on one line: (0,0), (4,0), (0,3) gives
// 0.5 * (4 * 3 - 0) = 6.
float SignedArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Even-odd rule; points exactly on an edge are not asked about.
bool InsidePolygon(const Polygon& polygon, glm::vec2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. For an
    // empty polygon size() - 1 wraps, but the loop body never runs and the answer is false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[j];
        // An edge counts when its ends lie on different sides of the horizontal line through p and
        // it crosses that line to the right of p. A horizontal edge fails the first test, which
        // also keeps the division by b.y - a.y from being by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Takes its argument by value, so the shared constants keep their order. Point i of n ends up at n
// - 1 - i and the winding flips.
Polygon Reversed(Polygon polygon) {
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

const Polygon kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
// An L with its inner corner at (1, 1): a reflex vertex.
const Polygon kEll{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
// A five-pointed star: five reflex vertices.
Polygon Star() {
    // The points start at the top, (0, 5), and go round counter-clockwise in steps of 36 degrees.
    // Even ones are tips at radius 5. Odd ones at radius 2 lie well inside the line joining the
    // neighbouring tips, which is about 4.05 from the centre, so they are reflex.
    Polygon star;
    for (int i = 0; i < 10; ++i) {
        const float angle = 3.14159265f * 0.5f + static_cast<float>(i) * 3.14159265f / 5.0f;
        const float radius = i % 2 == 0 ? 5.0f : 2.0f;
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return star;
}
// A square with an extra point half way along its bottom edge.
const Polygon kSquareWithMidpoint{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};

struct Shape {
    const char* name;
    Polygon points;
};

// Checks a full triangulation: n - 2 triangles, each index once per
// triangle, every triangle the same winding (clockwise in x-y, facing a
// camera that looks along +z), their areas adding up to the polygon's and
// each lying inside it.
void ExpectTriangulated(const Polygon& polygon, const std::vector<int>& indices) {
    // The subtraction is unsigned, so the polygon must have at least three points. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_EQ(indices.size(), 3 * (polygon.size() - 2));
    float total = 0.0f;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const int i = indices[t], j = indices[t + 1], k = indices[t + 2];
        // Checked before the indices are used to read points below, so a bad index ends the check
        // instead of reading out of range.
        for (int index : {i, j, k}) ASSERT_TRUE(index >= 0 && index < static_cast<int>(polygon.size()));
        EXPECT_TRUE(i != j && j != k && i != k);
        const float area = SignedArea(polygon[i], polygon[j], polygon[k]);
        // Strictly below zero, so flat triangles fail as well. In the square with a midpoint, (0,
        // 1, 2) would be such a triangle.
        EXPECT_LT(area, 0.0f) << "triangle " << t / 3;
        // Each area is negative here, so subtracting it makes the total grow as a positive number.
        total -= area;
        const glm::vec2 centroid = (polygon[i] + polygon[j] + polygon[k]) / 3.0f;
        EXPECT_TRUE(InsidePolygon(polygon, centroid)) << "triangle " << t / 3 << " lies outside";
    }
    // A matching total together with the centroid checks catches overlaps and gaps that the
    // triangle count alone would let through.
    EXPECT_NEAR(total, std::abs(Triangulator(polygon).Area()), 1e-4f);
}

TEST(Triangulator, AreaIsSignedByWinding) {
    EXPECT_FLOAT_EQ(Triangulator(kSquare).Area(), 4.0f);
    EXPECT_FLOAT_EQ(Triangulator(Reversed(kSquare)).Area(), -4.0f);
    // The L is a 3 by 1 bar with a 1 by 2 bar on top of it: 3 + 2 = 5.
    EXPECT_FLOAT_EQ(Triangulator(kEll).Area(), 5.0f);
    EXPECT_FLOAT_EQ(Triangulator({}).Area(), 0.0f);
}

TEST(Triangulator, CutsSimplePolygonsOfEitherWinding) {
    const Shape shapes[] = {
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}},
        {"square", kSquare},
        {"ell", kEll},
        {"star", Star()},
        {"collinear point on an edge", kSquareWithMidpoint},
    };
    // The shapes are listed counter-clockwise, so reversing one gives its clockwise form. The
    // trace names shape and winding in failures reported from inside the helper.
    for (const Shape& shape : shapes) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(shape.name) + (reversed ? ", clockwise" : ", counter-clockwise"));
            const Polygon points = reversed ? Reversed(shape.points) : shape.points;
            ExpectTriangulated(points, Triangulator(points).Triangulate());
        }
    }
}

TEST(Triangulator, SquareGivesTheSameTwoTrianglesWhicheverWayItIsGiven) {
    // The order of the indices is pinned too, not just the set of triangles. Indices 3, 2, 1 are
    // (0,2), (2,2), (2,0), which run clockwise with area -2. In the reversed square index i
    // becomes 3 - i, so the same corners read 0, 1, 2.
    EXPECT_EQ(Triangulator(kSquare).Triangulate(), (std::vector<int>{3, 2, 1, 1, 0, 3}));
    // Given clockwise, the walk runs over the same corners: the same triangles
    // by position, so the same winding.
    EXPECT_EQ(Triangulator(Reversed(kSquare)).Triangulate(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST(Triangulator, TriangleGivesItsThreePointsOnce) {
    const std::vector<int> indices = Triangulator({{0, 0}, {4, 0}, {0, 3}}).Triangulate();
    ASSERT_EQ(indices.size(), 3u);
    // Sorted because only the use of each point once matters here, not which corner comes first.
    std::vector<int> sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
}

TEST(Triangulator, FewerThanThreePointsGiveNothing) {
    EXPECT_TRUE(Triangulator({}).Triangulate().empty());
    EXPECT_TRUE(Triangulator({{0, 0}}).Triangulate().empty());
    EXPECT_TRUE(Triangulator({{0, 0}, {1, 1}}).Triangulate().empty());
}

TEST(Triangulator, GivesUpOnDegeneratePolygons) {
    // Enough points to pass the size check, yet no three of them span an area, so not even a
    // partial result comes back.
    EXPECT_TRUE(Triangulator({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).Triangulate().empty()) << "all on one line";
    EXPECT_TRUE(Triangulator({{0, 0}, {1, 1}, {0, 0}}).Triangulate().empty()) << "no area";
}

TEST(Triangulator, GivingUpPartWayKeepsTheTrianglesInTheOrderFound) {
    // A bow tie crossing itself at (1, 1): after its right wing's ear the
    // rest has no ear left.
    const Polygon bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    const std::vector<int> indices = Triangulator(bowTie).Triangulate();
    // A multiple of three that is neither empty nor as large as 6 leaves exactly one triangle, so
    // the three reads below stay in range.
    ASSERT_EQ(indices.size() % 3, 0u);
    ASSERT_FALSE(indices.empty());
    ASSERT_LT(indices.size(), 6u) << "a partial result";
    // Not reversed: the ear as found, counter-clockwise.
    EXPECT_GT(SignedArea(bowTie[indices[0]], bowTie[indices[1]], bowTie[indices[2]]), 0.0f);
}

TEST(Triangulator, InsideTriangleCountsTheEdges) {
    // A right triangle whose long side is x + y = 4: (3, 3) lies beyond that side and (-1, 1) lies
    // left of the side on x = 0.
    const glm::vec2 a{0, 0}, b{4, 0}, c{0, 4};
    EXPECT_TRUE(Triangulator::InsideTriangle(a, b, c, {1, 1}));
    EXPECT_TRUE(Triangulator::InsideTriangle(a, b, c, {2, 0})) << "on an edge";
    EXPECT_TRUE(Triangulator::InsideTriangle(a, b, c, {0, 0})) << "on a corner";
    EXPECT_FALSE(Triangulator::InsideTriangle(a, b, c, {3, 3}));
    EXPECT_FALSE(Triangulator::InsideTriangle(a, b, c, {-1, 1}));
}

TEST(PolygonTester, BuildsAFlatMeshFromTheHandlersPoints) {
    Engine::Harness harness;
    auto* handler = Engine::GameObject::Create("Points")->AddComponent<Zu::Utility::Triangulator::PointGizmoHandler>();
    handler->vertices = kEll;
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "Polygon");
    handler->SetMaterial(material);
    Engine::GameObject* object = Engine::GameObject::Create("Polygon");
    auto* tester = object->AddComponent<Zu::Utility::Triangulator::PolygonTester>();
    tester->handler = handler;

    // The object was given no MeshRenderer of its own, so the one found next comes from this call,
    // with the handler's material and points.
    tester->DoTriangulate();
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), material);
    const Engine::Mesh& mesh = *renderer->mesh();
    EXPECT_TRUE(mesh.IsValid());
    ASSERT_EQ(mesh.vertexCount(), kEll.size());
    for (std::size_t i = 0; i < kEll.size(); ++i) EXPECT_EQ(mesh.vertices()[i], glm::vec3(kEll[i], 0.0f));
    EXPECT_EQ(mesh.triangleCount(), kEll.size() - 2);
    ASSERT_EQ(mesh.normals().size(), kEll.size());
    // Clockwise triangles in x-y have normals along -z, so this agrees with the winding
    // ExpectTriangulated asks for.
    for (const glm::vec3& normal : mesh.normals()) EXPECT_NEAR(normal.z, -1.0f, 1e-5f) << "faces a camera at -z";
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(3, 3, 0));
}

TEST(PointGizmoHandler, MarksEachPointWithASmallRedSphere) {
    Engine::Harness harness;
    auto* handler = Engine::GameObject::Create("Points")->AddComponent<Zu::Utility::Triangulator::PointGizmoHandler>();
    Zu::Utility::Triangulator::Gizmos gizmos;
    handler->OnDrawGizmos(gizmos);
    // With no points the draw adds nothing, so the two spheres counted later in the same Gizmos
    // all come from the second draw.
    EXPECT_TRUE(gizmos.spheres().empty());
    handler->vertices = {{1, 2}, {3, 4}};
    EXPECT_EQ(handler->GetPoints(), handler->vertices);
    handler->OnDrawGizmos(gizmos);
    ASSERT_EQ(gizmos.spheres().size(), 2u);
    EXPECT_EQ(gizmos.spheres()[1].center, glm::vec3(3, 4, 0));
    EXPECT_EQ(gizmos.spheres()[1].radius, 0.1f);
    EXPECT_EQ(gizmos.spheres()[0].color, glm::vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace TwirlTests
