#pragma once
#include <string_view>

// The physics layers and collider tags of the board's objects.
struct BoardLayers {
    // The nodes' colliders: bomb blasts, rocket bullets and skill taps look for them.
    static constexpr int Node = 8;
    // Rotate buttons and special candies, which a tap can select.
    static constexpr int Selectable = 9;
    // The surface under the board that skill taps are cast against.
    static constexpr int Ground = 10;

    static constexpr std::string_view RotateButtonTag = "RotateButton";
    static constexpr std::string_view SpecialCandyTag = "SpecialCandy";
};
