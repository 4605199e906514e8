#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {
class RectTransform;
}

// Keeps its panel inside the screen's safe area (clear of notches and
// rounded corners) by anchoring it to that area. It fits once, when it
// first becomes active; a later rotation or safe-area change is not followed.
class SafeArea : public Engine::Behaviour {
public:
    void Awake() override;

    Engine::UI::RectTransform* rectTransform = nullptr;
    Engine::UI::Rect safeArea;  // pixels
    glm::vec2 minAnchor{0.0f};  // normalised
    glm::vec2 maxAnchor{1.0f};
};
