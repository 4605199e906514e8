#pragma once
#include <glm/glm.hpp>

namespace Engine::UI {

// An axis-aligned rectangle: its bottom-left corner and its size (y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a tap on the border still counts.
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }

    static Rect FromMinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine::UI
