#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;
class Mask;
class RectTransform;

// What a canvas walk knows about one object of its subtree.
struct UiNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    RectTransform* rectTransform = nullptr;  // null on an object without one
    // The object's enabled graphic, if any (an object shows one graphic).
    Graphic* graphic = nullptr;
    // The object's rectangle in its own local space (empty at the origin
    // without a RectTransform).
    Rect rect;
    glm::mat4 localToScreen{1.0f};
    // Product of the alphas of the enabled canvas groups here and above.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    // The object's enabled mask, if any, and how many masks (on objects with
    // a graphic) stand above it.
    Mask* mask = nullptr;
    int maskDepth = 0;
};

}  // namespace Engine::UI
