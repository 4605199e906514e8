#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/PointerRaycaster.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;

// Finds the element under the pointer for Input: of the active canvases,
// the topmost (last drawn: the highest sortingOrder, then the latest in
// hierarchy order) enabled Graphic with raycastTarget whose rectangle, as
// laid out now, holds the pixel. Graphics below a canvas group that does
// not block ray casts are passed over, so the pointer reaches what lies
// under them. It keeps no state of its own beyond scratch space, so one
// instance serves every World.
class UiRaycaster : public PointerRaycaster {
public:
    static UiRaycaster& Instance();

    GameObject* RaycastPointer(const glm::vec2& pixel) override;

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace Engine::UI
