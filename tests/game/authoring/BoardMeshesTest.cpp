// The meshes the board draws are coarse where the screen cannot tell: they
// must stay closed solids with outward unit normals, and keep the reach of
// the shapes they stand for.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "authoring/BoardLook.h"
#include "authoring/CandyMeshes.h"
#include "authoring/NodeTemplate.h"
#include "authoring/RotateButtonTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "tests/support/Harness.h"
#include "tests/support/MeshChecks.h"

namespace {

using Engine::Mesh;
using Engine::MisWoundTriangles;
using Engine::SignedVolume;
using Engine::Watertight;

// How far the mesh reaches along a direction of the board's plane (x-z).
float MeshReach(const Mesh& mesh, glm::vec2 direction) {
    // The largest dot product over the vertices: a vertex at x 3, z 4 reaches 1.8 + 3.2 = 5 along
    // (0.6, 0.8). The direction must have unit length for this to be a distance. A mesh without
    // vertices returns the starting -1e9.
    float reach = -1e9f;
    for (const glm::vec3& p : mesh.vertices()) reach = std::max(reach, p.x * direction.x + p.z * direction.y);
    return reach;
}

float OutlineReachAlong(const std::vector<glm::vec2>& outline, glm::vec2 direction) {
    float reach = -1e9f;
    // Laid flat, the outline's y runs along z.
    for (const glm::vec2& p : outline) reach = std::max(reach, p.x * direction.x + p.y * direction.y);
    return reach;
}

// Matches on the name of the object that carries the renderer, and the first match wins. A missing
// part is recorded as a failure and an empty mesh is returned, so callers can dereference the
// result.
std::shared_ptr<Mesh> MeshOfPart(Engine::GameObject& root, const std::string& name) {
    for (Engine::MeshRenderer* r : root.GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (r->gameObject().name() == name) return r->mesh();
    ADD_FAILURE() << "no mesh " << name;
    return std::make_shared<Mesh>();
}

// The colours both candy tests walk through; a colour left out here is not checked by them.
constexpr CandyObjectType kBoardMeshColours[] = {CandyObjectType::RedCandy,   CandyObjectType::YellowCandy,
                                        CandyObjectType::BlueCandy,  CandyObjectType::TurquoiseCandy,
                                        CandyObjectType::GreenCandy, CandyObjectType::OrangeCandy,
                                        CandyObjectType::PurpleCandy};

class BoardMeshesTest : public testing::Test {
protected:
    // Members are built in the order they are declared: the harness before the objects
    // instantiated below, and look_ before the templates that read it. The harness is also
    // destroyed last.
    Engine::Harness harness_;
    const BoardLook look_;
    Engine::GameObject* node_ = Engine::Instantiate(NodeTemplate::Build(look_.node));
    Engine::GameObject* button_ = Engine::Instantiate(RotateButtonTemplate::Build(look_.rotateButton));
};

TEST_F(BoardMeshesTest, EveryMeshIsAClosedSolidWithOutwardUnitNormals) {
    struct Case {
        std::string name;
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Case> cases;
    for (const CandyObjectType colour : kBoardMeshColours)
        cases.push_back({"candy " + std::to_string(static_cast<int>(colour)),
                         CandyMeshes::StandardCandyMesh(colour, look_.candy)});
    cases.push_back({"tile", MeshOfPart(*node_, "Mesh")});
    for (const char* part : {"Socket", "Face", "Ring", "Arrow"})
        cases.push_back({part, MeshOfPart(*button_, part)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An assertion ends the whole test, so an invalid mesh hides the cases after it; the trace
        // above names the case that stopped it.
        ASSERT_TRUE(c.mesh->IsValid());
        EXPECT_TRUE(Watertight(*c.mesh));
        EXPECT_EQ(MisWoundTriangles(*c.mesh), 0);
        // The triangles of a closed mesh turned inside out still agree with each other, but its
        // signed volume is negative.
        EXPECT_GT(SignedVolume(*c.mesh), 0.0f);
        // Asserts rather than expects, so a bad mesh reports one normal instead of thousands.
        for (const glm::vec3& n : c.mesh->normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }
}

TEST_F(BoardMeshesTest, ACandyReachesAsFarAsItsOutlineAllRound) {
    const float s = look_.candy.size;
    for (const CandyObjectType colour : kBoardMeshColours) {
        SCOPED_TRACE(static_cast<int>(colour));
        const auto mesh = CandyMeshes::StandardCandyMesh(colour, look_.candy);
        const auto outline = CandyMeshes::StandardCandySilhouette(colour, s, CandyMeshes::kMeshCurveSegments).outline;
        // 32 directions, 11.25 degrees apart: i = 0 looks along x and i = 8 along z. The tolerance
        // grows with the candy, 0.006 for a size of 1.
        for (int i = 0; i < 32; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 32.0f;
            const glm::vec2 d(std::cos(a), std::sin(a));
            // A ring's silhouette is its tube's outer rim, round to well under a pixel.
            EXPECT_NEAR(MeshReach(*mesh, d), OutlineReachAlong(outline, d), s * 0.006f) << "direction " << i;
        }
    }
}

TEST_F(BoardMeshesTest, TheButtonsRingKeepsItsWidthAndItsFaceRimStaysUnderTheTube) {
    const BoardLook::RotateButtonLook& look = look_.rotateButton;
    const Mesh& ring = *MeshOfPart(*button_, "Ring");
    const Mesh& face = *MeshOfPart(*button_, "Face");
    float inner = 1e9f, top = -1e9f;
    for (const glm::vec3& p : ring.vertices()) {
        inner = std::min(inner, glm::length(glm::vec2(p.x, p.z)));
        top = std::max(top, p.y);
    }
    // The ring is a tube bent round the axis, so it spans ringRadius plus and minus ringTube
    // across and rises ringTube above its centre plane. Vertices must lie on these extremes for
    // the checks to hold, as only vertices are measured.
    EXPECT_NEAR(MeshReach(ring, {1, 0}), look.ringRadius + look.ringTube, 1e-4f);
    EXPECT_NEAR(inner, look.ringRadius - look.ringTube, 1e-4f);
    EXPECT_NEAR(top, look.ringTube, 1e-4f);
    // Where the face's top meets the tube, the tube's inside is this far from
    // the axis: the face's rim, corners and edges, lies beyond it.
    float faceTop = -1e9f;
    for (const glm::vec3& p : face.vertices()) faceTop = std::max(faceTop, p.y);
    // Pythagoras in the tube's round section. With a ring radius of 1, a tube of 0.1 and a face
    // top at 0.06, the half width there is 0.08 and the tube starts 0.92 from the axis. A face
    // higher than the tube gives the root of a negative number, and the comparison below then
    // fails.
    const float hidden = look.ringRadius - std::sqrt(look.ringTube * look.ringTube - faceTop * faceTop);
    float nearestRim = 1e9f;
    const auto& t = face.triangles();
    const auto& v = face.vertices();
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            // Takes the triangle's three edges in turn: 0-1, 1-2 and 2-0.
            const glm::vec3 a = v[t[i + k]], b = v[t[i + (k + 1) % 3]];
            // Keeps only edges lying in the face's top plane.
            if (std::abs(a.y - faceTop) > 1e-5f || std::abs(b.y - faceTop) > 1e-5f) continue;
            // Drops edges that touch the axis, which are spokes from the centre and not part of
            // the rim.
            if (glm::length(glm::vec2(a.x, a.z)) < 1e-5f || glm::length(glm::vec2(b.x, b.z)) < 1e-5f) continue;
            // A straight edge between two corners comes closest to the axis at its middle: corners
            // at radius 1 and 60 degrees apart have it at 0.866. Measuring corners alone would
            // miss a gap there.
            const glm::vec2 middle = (glm::vec2(a.x, a.z) + glm::vec2(b.x, b.z)) * 0.5f;
            nearestRim = std::min(nearestRim, glm::length(middle));
        }
    EXPECT_GT(nearestRim, hidden);
    // Also catches a face where no rim edge was found, since nearestRim would still be 1e9.
    EXPECT_LE(nearestRim, look.ringRadius);
}

}  // namespace
