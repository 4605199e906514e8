#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"

namespace Engine {

// Fills the screen behind everything with a vertical gradient from the
// material's "_BottomColor" at the bottom edge to "_TopColor" at the top.
// Starts with a gradient material of its own; give it a shared one to let
// other code (a colour cycle, say) drive the colours.
class GradientBackground : public RenderComponent {
public:
    GradientBackground();

    RenderKind renderKind() const override { return RenderKind::Background; }

    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

private:
    std::shared_ptr<Material> material_;
};

}  // namespace Engine
