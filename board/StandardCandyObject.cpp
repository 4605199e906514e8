/*
 * Dresses a shared candy template in the mesh and material of its kind whenever it is placed on a
 * node.
 */
#include "board/StandardCandyObject.h"

#include "board/BoardFillManager.h"
#include "board/GameClassesReferences.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void StandardCandyObject::SetCandy(::Node& targetNode, float scaleDelay, ::CandyObjectType newCandyType) {
    // ApplyLook reads this field, not the parameter, so it must hold the new kind by then.
    CandyObjectType = newCandyType;
    BaseCandyObject::SetCandy(targetNode, scaleDelay, newCandyType);
    ApplyLook();
    JumpToNode();
}

void StandardCandyObject::ApplyLook() {
    const ::BoardFillManager* fill = GameClassesReferences::Instance()->BoardFillManager;
    // Without a mesh entry the renderer keeps the mesh it had.
    if (std::shared_ptr<Engine::Mesh> mesh = fill->GetStandardCandyMesh(CandyObjectType)) MeshRenderer->SetMesh(mesh);
    // A kind without a material entry keeps no colour of its own.
    std::shared_ptr<Engine::Material> material = fill->GetStandardCandyMaterial(CandyObjectType);
    if (!material) return;
    MeshRenderer->SetSharedMaterial(material);
    FxColor = material->GetColor(Engine::Material::kBaseColor);
}
