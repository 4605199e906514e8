#include "engine/render/MeshRenderer.h"

namespace Engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    instanced_ = false;
}

Material* MeshRenderer::material() {
    if (material_ && !instanced_) {
        material_ = std::make_shared<Material>(*material_);
        instanced_ = true;
    }
    return material_.get();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    instanced_ = material_ != nullptr;
}

}  // namespace Engine
