#pragma once
#include <glm/glm.hpp>

namespace Engine {

// What a pointer handler is told; positions in screen pixels, origin at the
// bottom left.
struct PointerEventData {
    glm::vec2 position{0.0f};
    // Where the current press went down.
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous pointer event.
    glm::vec2 delta{0.0f};
};

}  // namespace Engine
