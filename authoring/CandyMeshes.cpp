/*
 * Makes the meshes and materials of the seven standard candies. StandardCandySilhouette gives each
 * colour's outline, which StandardCandyMesh extrudes and lays flat; the ring is a torus instead,
 * sized from the same two constants as its silhouette. The list builders walk the colours in enum
 * order, so index i means the same colour in the meshes, the materials, the names and the look's
 * palette.
 */
#include "authoring/CandyMeshes.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "authoring/LookMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"

namespace {

// Must match the length of the name list and of the look's palette, both indexed up to this count.
constexpr int kColourCount = 7;
constexpr int kFirstColour = static_cast<int>(CandyObjectType::RedCandy);
constexpr const char* kColourNames[kColourCount] = {"RedCandy",   "YellowCandy", "BlueCandy",  "TurquoiseCandy",
                                                    "GreenCandy", "OrangeCandy", "PurpleCandy"};
// The ring's tube, around a circle of kRingRadius; both of the candy's size.
constexpr float kRingRadius = 0.32f;
// Radius and tube add up to 0.5, so the ring is exactly as wide as the candy's size: at 1.6 it is
// 1.6 across, with a hole of 0.448.
constexpr float kRingTube = 0.18f;
// Steps round the ring and round its tube: smooth at the sizes drawn.
constexpr int kRingSegments = 24;
constexpr int kRingSides = 12;

// The bevel is a few pixels wide on screen: two steps round it as well as
// more, and each step is a band of thin triangles round the whole candy.
constexpr int kBevelSteps = 2;

std::shared_ptr<Engine::Mesh> Extruded(const std::vector<glm::vec2>& outline, const BoardLook::CandyLook& look) {
    return CandyMeshes::LayFlat(Engine::MeshBuilder::Extrude(outline, look.depth, look.depth * 0.3f, kBevelSteps));
}

}  // namespace

CandyMeshes::Silhouette CandyMeshes::StandardCandySilhouette(CandyObjectType colour, float s, int curveSegments) {
    // Multiplies before dividing to keep the integer result exact: 32 points become 24, and 64
    // become 48.
    const int rounder = curveSegments * 3 / 4;
    switch (colour) {
        case CandyObjectType::RedCandy: return {Engine::Outline::Heart(s, s * 0.9f, curveSegments)};
        case CandyObjectType::YellowCandy: return {Engine::Outline::Star(5, s * 1.1f, 0.5f)};
        case CandyObjectType::BlueCandy: return {Engine::Outline::Drop(s * 0.8f, s, rounder)};
        case CandyObjectType::TurquoiseCandy: return {Engine::Outline::Diamond(s * 0.75f, s * 1.05f)};
        case CandyObjectType::GreenCandy: return {Engine::Outline::RegularPolygon(6, s)};
        case CandyObjectType::OrangeCandy:
            return {Engine::Outline::Circle(2.0f * s * (kRingRadius + kRingTube), rounder),
                    2.0f * s * (kRingRadius - kRingTube)};
        case CandyObjectType::PurpleCandy: return {Engine::Outline::RegularPolygon(3, s * 1.1f)};
        // The empty outline is the sign for a kind that is no standard colour, which
        // StandardCandyMesh answers with a sphere as wide as the candy.
        default: return {};
    }
}

std::shared_ptr<Engine::Mesh> CandyMeshes::StandardCandyMesh(CandyObjectType colour, const BoardLook::CandyLook& look) {
    const float s = look.size;
    // A ring lies flat already: it is turned about +y.
    if (colour == CandyObjectType::OrangeCandy)
        return Engine::MeshBuilder::Torus(s * kRingRadius, s * kRingTube, kRingSegments, kRingSides);
    const Silhouette silhouette = StandardCandySilhouette(colour, s, kMeshCurveSegments);
    if (silhouette.outline.empty()) return Engine::MeshBuilder::Sphere(s * 0.5f);
    return Extruded(silhouette.outline, look);
}

std::vector<std::shared_ptr<Engine::Mesh>> CandyMeshes::StandardCandyMeshes(const BoardLook::CandyLook& look) {
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
    for (int i = 0; i < kColourCount; ++i) {
        meshes.push_back(StandardCandyMesh(static_cast<CandyObjectType>(kFirstColour + i), look));
        meshes.back()->SetName(kColourNames[i]);
    }
    return meshes;
}

std::vector<std::shared_ptr<Engine::Material>> CandyMeshes::StandardCandyMaterials(const BoardLook::CandyLook& look) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (int i = 0; i < kColourCount; ++i) materials.push_back(LookMaterial::Lit(look.palette[i], kColourNames[i]));
    return materials;
}

// Changes the given mesh in place and returns the same pointer, so a mesh shared with others turns
// for them too.
std::shared_ptr<Engine::Mesh> CandyMeshes::LayFlat(std::shared_ptr<Engine::Mesh> mesh) {
    // A quarter turn about +x takes -z to +y, and takes the outline's +y to +z, so its top points
    // up the board.
    const glm::quat faceUp = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    std::vector<glm::vec3> vertices = mesh->vertices();
    std::vector<glm::vec3> normals = mesh->normals();
    for (glm::vec3& v : vertices) v = faceUp * v;
    // A pure rotation leaves normals at unit length and the triangles' winding unchanged, so
    // neither needs mending.
    for (glm::vec3& n : normals) n = faceUp * n;
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    // The bounds still describe the upright mesh until they are worked out again.
    mesh->RecalculateBounds();
    return mesh;
}
