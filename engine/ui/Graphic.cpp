#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace Engine::UI {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::Awake() { RectTransform::Of(gameObject()); }

glm::vec4 Graphic::DrawnColor(const UiNode& node) const {
    glm::vec4 drawn = color_ * tint_;
    drawn.a *= node.alpha;
    return drawn;
}

}  // namespace Engine::UI
