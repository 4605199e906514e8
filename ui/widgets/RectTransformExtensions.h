#pragma once

namespace Engine::UI {
class RectTransform;
}

// Moves one edge of a rectangle by its offset from the anchors, keeping the
// other three: left and bottom are the minimum offset, right and top the
// maximum offset negated (an inset from the anchor's edge).
class RectTransformExtensions {
public:
    static void SetLeft(Engine::UI::RectTransform& rt, float left);
    static void SetRight(Engine::UI::RectTransform& rt, float right);
    static void SetTop(Engine::UI::RectTransform& rt, float top);
    static void SetBottom(Engine::UI::RectTransform& rt, float bottom);
};
