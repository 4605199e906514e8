#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "authoring/BoardLook.h"
#include "framework/core/CandyObjectType.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

// The seven standard candies' shapes and materials, indexed by kind -
// RedCandy. Each colour has its own silhouette (heart, star, drop, diamond,
// hexagon, ring, triangle) so that colours are told apart without seeing
// them; the shapes lie flat on the board with their face up.
class CandyMeshes {
public:
    // A standard candy seen from above, y pointing up the board: its outer
    // outline and, for the ring, the diameter of its hole (else 0). The mesh
    // and the HUD's task picture both come from it, so they always agree.
    struct Silhouette {
        std::vector<glm::vec2> outline;
        float holeDiameter = 0.0f;
    };
    // Empty for a kind that is not a standard colour. curveSegments is how
    // many points go round the heart (the drop and the ring take three
    // quarters of them): the HUD's pictures are drawn from the fine default,
    // the meshes from kMeshCurveSegments.
    static Silhouette StandardCandySilhouette(CandyObjectType colour, float size, int curveSegments = 64);
    // A candy is drawn some 40 to 90 pixels across: at this many points its
    // curves stay within a pixel's fraction of the true ones, and every
    // triangle fewer is setup and a block of shading the software
    // rasteriser does not do.
    static constexpr int kMeshCurveSegments = 32;
    static std::shared_ptr<Engine::Mesh> StandardCandyMesh(CandyObjectType colour, const BoardLook::CandyLook& look);
    static std::vector<std::shared_ptr<Engine::Mesh>> StandardCandyMeshes(const BoardLook::CandyLook& look);
    static std::vector<std::shared_ptr<Engine::Material>> StandardCandyMaterials(const BoardLook::CandyLook& look);
    // Turns a mesh built facing -z so that it faces +y.
    static std::shared_ptr<Engine::Mesh> LayFlat(std::shared_ptr<Engine::Mesh> mesh);
};
