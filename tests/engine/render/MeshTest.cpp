/*
 * Checks the mesh container: identity, version counting, computed normals and bounds, and the
 * validity rules. Several tests start from the same small folded mesh of four vertices and two
 * triangles, whose shared edge makes blended normals easy to predict.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// Two triangles sharing the edge (0,0,0)-(1,0,0), folded 90 degrees.
Mesh FoldedPair() {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    // The winding sets the normals: 0, 2, 1 gives cross((0,0,1), (1,0,0)) = (0,1,0), and 0, 1, 3
    // gives (0,0,1).
    mesh.SetTriangles({0, 2, 1, 0, 1, 3});
    return mesh;
}

TEST(Mesh, EveryMeshAndEveryCopyHasItsOwnId) {
    Mesh a, b;
    // A copy has equal contents but must still be told apart from its source, so the id is not
    // copied.
    const Mesh c(a);
    EXPECT_NE(a.id(), b.id());
    EXPECT_NE(a.id(), c.id());
}

TEST(Mesh, EveryChangeMovesTheVersionOn) {
    Mesh mesh;
    std::uint32_t last = mesh.version();
    // Compares with the last version seen and then remembers the new one, so each expectation
    // covers just the change made right before it.
    const auto moved = [&] {
        const bool changed = mesh.version() != last;
        last = mesh.version();
        return changed;
    };
    mesh.SetVertices({{0, 0, 0}});
    EXPECT_TRUE(moved());
    mesh.SetNormals({{0, 1, 0}});
    EXPECT_TRUE(moved());
    mesh.SetUV({{0, 0}});
    EXPECT_TRUE(moved());
    mesh.SetColors({{1, 1, 1, 1}});
    EXPECT_TRUE(moved());
    // Setting an empty list still counts as a change, and so does recalculating normals without
    // triangles below.
    mesh.SetTriangles({});
    EXPECT_TRUE(moved());
    mesh.RecalculateNormals();
    EXPECT_TRUE(moved());
    // Assignment has to move the target's own version as well, although the new contents come from
    // another mesh.
    mesh = FoldedPair();
    EXPECT_TRUE(moved());
    mesh.Clear();
    EXPECT_TRUE(moved());
    EXPECT_EQ(mesh.vertexCount(), 0u);
}

TEST(Mesh, RecalculatedNormalsBlendOnlySharedVertices) {
    Mesh mesh = FoldedPair();
    mesh.RecalculateNormals();
    const auto& n = mesh.normals();
    ASSERT_EQ(n.size(), 4u);
    // The unshared corners take their own face's normal; the shared edge the
    // average of both faces.
    EXPECT_NEAR(glm::distance(n[2], glm::vec3(0, 1, 0)), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(n[3], glm::vec3(0, 0, 1)), 0.0f, 1e-6f);
    // The sum of (0,1,0) and (0,0,1) is scaled back to unit length, giving about (0, 0.707,
    // 0.707).
    EXPECT_NEAR(glm::distance(n[0], glm::normalize(glm::vec3(0, 1, 1))), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(n[1], glm::normalize(glm::vec3(0, 1, 1))), 0.0f, 1e-6f);
}

TEST(Mesh, BoundsEncloseTheVertices) {
    Mesh mesh;
    mesh.SetVertices({{-1, 2, 0}, {3, -2, 1}, {0, 0, 5}});
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().min(), glm::vec3(-1, -2, 0));
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(3, 2, 5));
    // The centre is the middle of the box and not the mean of the vertices, which would be (0.67,
    // 0, 2).
    EXPECT_EQ(mesh.bounds().center, glm::vec3(1, 0, 2.5f));
}

TEST(Mesh, ValidityChecksStreamsAndIndices) {
    struct Case {
        const char* what;
        void (*change)(Mesh&);
        bool valid;
    };
    // An optional stream must be either empty or as long as the four vertices. Index 4 is one past
    // the last vertex, and four indices do not divide into triangles.
    const Case cases[] = {
        {"as built", [](Mesh&) {}, true},
        {"normals for every vertex", [](Mesh& m) { m.SetNormals(std::vector<glm::vec3>(4, {0, 1, 0})); }, true},
        {"too few normals", [](Mesh& m) { m.SetNormals({{0, 1, 0}}); }, false},
        {"too many uvs", [](Mesh& m) { m.SetUV(std::vector<glm::vec2>(5)); }, false},
        {"too few colours", [](Mesh& m) { m.SetColors(std::vector<glm::vec4>(3)); }, false},
        {"index out of range", [](Mesh& m) { m.SetTriangles({0, 1, 4}); }, false},
        {"a broken triangle", [](Mesh& m) { m.SetTriangles({0, 1, 2, 3}); }, false},
    };
    for (const Case& c : cases) {
        // A new mesh for each case keeps one broken stream from spoiling the next.
        Mesh mesh = FoldedPair();
        c.change(mesh);
        EXPECT_EQ(mesh.IsValid(), c.valid) << c.what;
    }
}

}  // namespace
}  // namespace Engine
