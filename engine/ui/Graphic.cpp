/*
 * Holds the look shared by drawable elements and tells the world when it changes. Each change
 * raises the graphic's own counter and the world's, so both stay in step.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace Engine::UI {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // Null returns the graphic to the shared default. Setting the same material again still counts
    // as a change.
    material_ = std::move(material);
    LookChanged();
}

void Graphic::LookChanged() {
    ++lookVersion_;
    gameObject().world().InterfaceLookChanged();
}

const std::shared_ptr<Material>& Graphic::material() const { return material_ ? material_ : DefaultMaterial(); }

const Material* Graphic::materialForRendering() const { return material().get(); }

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    // Built once, on the first call. Changing this object alters every graphic that has no
    // material of its own.
    static const std::shared_ptr<Material> shared = [] {
        auto material = std::make_shared<Material>(ShaderKind::Unlit, "Default UI Material");
        material->SetBlend(BlendMode::Alpha);
        return material;
    }();
    return shared;
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

glm::vec4 Graphic::DrawnColor(const UiNode& node) const {
    // Multiplied per channel: alpha 0.8, tint 0.5 and node alpha 0.5 give 0.2.
    glm::vec4 drawn = color_ * tint_;
    drawn.a *= node.alpha;
    return drawn;
}

}  // namespace Engine::UI
