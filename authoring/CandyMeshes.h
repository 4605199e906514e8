#pragma once
#include <memory>
#include <vector>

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
    static std::shared_ptr<Engine::Mesh> StandardCandyMesh(CandyObjectType colour, const BoardLook::CandyLook& look);
    static std::vector<std::shared_ptr<Engine::Mesh>> StandardCandyMeshes(const BoardLook::CandyLook& look);
    static std::vector<std::shared_ptr<Engine::Material>> StandardCandyMaterials(const BoardLook::CandyLook& look);
    // Turns a mesh built facing -z so that it faces +y.
    static std::shared_ptr<Engine::Mesh> LayFlat(std::shared_ptr<Engine::Mesh> mesh);
};
