#pragma once
#include <vector>

#include <glm/glm.hpp>

// The colour palette of the backgrounds: entries of a block colour and a
// two-colour vertical gradient (top, bottom), the block-colour step and how
// fast a shown background follows its target (per second). At least two
// entries.
struct BackgroundPalette {
    struct ColorBP {
        glm::vec4 blockColor{1.0f};
        glm::vec4 TopColor{1.0f};
        glm::vec4 BottomColor{1.0f};
    };
    std::vector<ColorBP> colors;
    float delta = 0.05f;
    float bgTransitionSpeed = 1.0f;
};
