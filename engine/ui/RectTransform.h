#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Places an interface element inside its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) fix a reference: a point when
// anchorMin == anchorMax, else a stretched span. The element's size is the
// span's size plus sizeDelta; anchoredPosition is the pivot's offset from
// the anchor reference (the pivot-weighted point of the span). offsetMin and
// offsetMax are the bottom-left and top-right corners' offsets from the
// anchors, another view of sizeDelta and anchoredPosition.
//
// The GameObject's Transform stays the truth for where things are: a canvas
// puts world space onto screen pixels, so transform().position() of an
// element is its pivot in pixels. The layout writes the local position's x
// and y (z, rotation and scale are left alone, so punches and tweens of the
// Transform work as for any object). A local position changed from outside
// (a move tween, SetParent keeping the world position, Instantiate at a
// point) is taken over as the new anchored position at the next layout or
// setter call. Setters lay the element out at once; a parent's change of size
// reaches its children at the next canvas layout (the LateUpdate after a
// change, before drawing and before each pointer ray cast, or
// Canvas::ForceUpdateCanvases).
//
// The parent rectangle is the parent object's RectTransform, a canvas's
// screen-filling rectangle, or, under a plain object, an empty rectangle at
// the parent's origin.
class RectTransform : public Component {
public:
    static constexpr ComponentKind::Of<RectTransform> kKind{ComponentKind::RectTransform};
    RectTransform() { AddKind(kKind); }

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    void SetAnchorMin(const glm::vec2& anchor);
    void SetAnchorMax(const glm::vec2& anchor);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& pivot);
    void SetSizeDelta(const glm::vec2& size);
    void SetAnchoredPosition(const glm::vec2& position);
    void SetOffsetMin(const glm::vec2& offset);
    void SetOffsetMax(const glm::vec2& offset);

    // In the element's own local space, the pivot at the origin. Kept until
    // World::layoutVersion or the screen's size changes.
    Rect rect() const;
    // In canvas units, the origin at the canvas's bottom-left corner (bounds
    // of the corners when rotated).
    Rect canvasRect() const;
    // In screen pixels, origin bottom left (bounds of the corners).
    Rect screenRect() const;
    // Screen pixels, z as laid out: bottom left, bottom right, top right, top left.
    void GetWorldCorners(glm::vec3 (&corners)[4]) const;
    bool ContainsScreenPoint(const glm::vec2& pixel) const;
    // Local space to screen pixels, as laid out now.
    glm::mat4 LocalToScreen() const;

    // For the canvas layout, on elements that are not canvases: the
    // rectangle inside a given parent rectangle, and laying the Transform
    // out in it.
    Rect RectIn(const Rect& parentRect) const;
    void Place(const Rect& parentRect);
    // anchoredPosition() when the parent rectangle is already known.
    glm::vec2 AnchoredPositionIn(const Rect& parentRect) const;

private:
    Rect ParentRect() const;
    // Place in the current parent rectangle; a canvas fits itself instead.
    void Relayout();
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    glm::vec2 LaidOutLocal(const Rect& parentRect) const;
    // Takes over an outside change of the local position before a setter.
    void Adopt();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 anchoredPosition_{0.0f};
    // The local x, y the layout last wrote; a Transform starts at the origin.
    glm::vec2 placedLocal_{0.0f};
    mutable Rect rect_;
    mutable std::uint64_t rectVersion_ = ~std::uint64_t{0};
    mutable glm::ivec2 rectScreen_{-1};
};

}  // namespace Engine::UI
