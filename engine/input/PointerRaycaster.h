#pragma once
#include <glm/glm.hpp>

namespace Engine {

class GameObject;

// Installed by the user interface toolkit: answers which element is topmost
// under a screen pixel (origin bottom left), or null where the pointer is
// over no element that takes pointer input.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    virtual GameObject* RaycastPointer(const glm::vec2& pixel) = 0;
};

}  // namespace Engine
