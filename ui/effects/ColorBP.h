#pragma once
#include <glm/glm.hpp>

// One entry of the background palette: a block colour and the two colours
// of the background's vertical gradient.
struct ColorBP {
    glm::vec4 blockColor{1.0f};
    glm::vec4 TopColor{1.0f};
    glm::vec4 BottomColor{1.0f};
};
