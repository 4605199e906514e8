#pragma once
#include <glm/glm.hpp>

namespace Zu::Utility::Debugger {

// The anchors and pivot of a rectangle transform, normalised, y up.
struct Anchor {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 pivot{0.0f};
};

}  // namespace Zu::Utility::Debugger
