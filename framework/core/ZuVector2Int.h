/*
 * Holds a pair of ints that can be built from a float vector, turned back into one and added to in
 * place.
 */
#pragma once
#include <glm/glm.hpp>

namespace Zu::Utility {

// A pair of ints; conversions from floats truncate toward zero.
struct ZuVector2Int {
    ZuVector2Int() = default;
    ZuVector2Int(int x, int y) : X(x), Y(y) {}
    explicit ZuVector2Int(const glm::vec2& vector) { SetFromVector2(vector); }

    glm::vec2 GetVector2() const { return glm::vec2(static_cast<float>(X), static_cast<float>(Y)); }
    void SetFromVector2(const glm::vec2& vector) {
        // (2.9, -2.9) gives (2, -2); the truncated value must fit an int.
        X = static_cast<int>(vector.x);
        Y = static_cast<int>(vector.y);
    }
    void Add(const ZuVector2Int& addedVector) {
        X += addedVector.X;
        Y += addedVector.Y;
    }

    int X = 0;
    int Y = 0;
};

}  // namespace Zu::Utility
