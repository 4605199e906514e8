#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace Engine {

// Draws a mesh at its owner's transform with a material.
//
// The shared material may be used by many renderers: changing it changes
// them all. material() gives this renderer a material of its own: the first
// call copies the shared one, later calls return that copy.
class MeshRenderer : public RenderComponent {
public:
    RenderKind renderKind() const override { return RenderKind::Mesh; }

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Null while the renderer has no material at all.
    Material* material();
    // Takes material as this renderer's own; material() will not copy it.
    void SetMaterial(std::shared_ptr<Material> material);
    bool hasInstanceMaterial() const { return instanced_; }

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
};

}  // namespace Engine
