/*
 * Holds the material a renderer draws with, copying a shared one the first time material() is
 * called, and counts swaps so that signInputs() changes when a mesh or material is replaced.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    instanced_ = false;
    ++swaps_;
}

Material* MeshRenderer::material() {
    if (material_ && !instanced_) {
        material_ = std::make_shared<Material>(*material_);
        instanced_ = true;
        // The copy is another object whose version may equal the old one's, so the swap itself
        // must count.
        ++swaps_;
    }
    return material_.get();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    instanced_ = material_ != nullptr;
    ++swaps_;
}

MeshRenderer::SignInputs MeshRenderer::signInputs() const {
    return {transform().placementVersion(), swaps_, material_ ? material_->version() : 0,
            mesh_ ? mesh_->version() : 0};
}

}  // namespace Engine
