/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle,
 * and maps that space to screen pixels. Setters settle outside moves first, then change fields,
 * then call Relayout, which raises the World's layout version and places the element. Rectangles
 * are cached against that version and the screen size, so a new way of changing one must raise the
 * version too.
 */
#include "engine/ui/RectTransform.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

namespace {

glm::vec2 Local2(const Transform& t) { return glm::vec2(t.localPosition()); }

glm::mat4 LocalMatrix(const Transform& t, const glm::vec2& xy) {
    const glm::vec3 position(xy, t.localPosition().z);
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

// Compares bit patterns, so a NaN with the same bits counts as unchanged. With ==, a NaN position
// would raise the layout version at every Place.
bool SameBits(const glm::vec2& a, const glm::vec2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

Rect Bounds(const glm::vec3 (&corners)[4]) {
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return {};
    const GameObject& owner = parent->gameObject();
    if (const auto* canvas = owner.GetComponent<Canvas>()) return canvas->localRect();
    if (const auto* rect = owner.GetComponent<RectTransform>()) return rect->rect();
    return {};
}

// The position plays no part, since the pivot is the origin. A parent 400 wide, anchors 0.25 to
// 0.75 and a size delta of 20 give a width of 220; pivot 0.5 then puts x at -110.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const glm::vec2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const glm::vec2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    const World& world = gameObject().world();
    const glm::ivec2 screen(Screen::width(), Screen::height());
    // The version starts at the largest 64-bit value so that the first call computes the
    // rectangle.
    if (rectVersion_ == world.layoutVersion() && rectScreen_ == screen) return rect_;
    const auto* canvas = gameObject().GetComponent<Canvas>();
    rect_ = canvas ? canvas->localRect() : RectIn(ParentRect());
    rectVersion_ = world.layoutVersion();
    rectScreen_ = screen;
    return rect_;
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    return parentRect.min() + parentRect.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// A local position exactly equal to the last one written means no outside move, so the stored
// value is returned as it is, even in a new parent rectangle. Otherwise the offset is worked out:
// local 30 with the reference at 10 gives 20.
glm::vec2 RectTransform::AnchoredPositionIn(const Rect& parentRect) const {
    const glm::vec2 local = Local2(transform());
    return local == placedLocal_ ? anchoredPosition_ : local - AnchorReference(parentRect);
}

glm::vec2 RectTransform::LaidOutLocal(const Rect& parentRect) const {
    return AnchorReference(parentRect) + AnchoredPositionIn(parentRect);
}

glm::vec2 RectTransform::anchoredPosition() const { return AnchoredPositionIn(ParentRect()); }

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (1.0f - pivot_); }

// Must run before a setter changes anchors or pivot, as the conversion uses the old anchor
// reference. placedLocal_ is updated last; updated first, it would hide the outside move from
// anchoredPosition().
void RectTransform::Adopt() {
    anchoredPosition_ = anchoredPosition();
    placedLocal_ = Local2(transform());
}

void RectTransform::Place(const Rect& parentRect) {
    const glm::vec2 anchored = AnchoredPositionIn(parentRect);
    const glm::vec2 local = AnchorReference(parentRect) + anchored;
    // Raised only on a real change, so that laying out an unchanged element again keeps the cached
    // rectangles valid.
    if (!SameBits(anchored, anchoredPosition_) || !SameBits(local, placedLocal_)) gameObject().world().LayoutChanged();
    anchoredPosition_ = anchored;
    const glm::vec3& current = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, current.z});
    placedLocal_ = local;
}

void RectTransform::Relayout() {
    // Raised here as well as in Place, because a new size can leave the position as it was; Place
    // would then see no change and the old rectangle would stay cached.
    gameObject().world().LayoutChanged();
    if (!gameObject().GetComponent<Canvas>()) Place(ParentRect());
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(const glm::vec2& anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    Adopt();
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    Adopt();
    pivot_ = pivot;
    Relayout();
}

void RectTransform::SetSizeDelta(const glm::vec2& size) {
    Adopt();
    sizeDelta_ = size;
    Relayout();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    anchoredPosition_ = position;
    placedLocal_ = Local2(transform());  // the new value wins over any outside move
    Relayout();
}

// Moves the bottom-left corner and keeps the top-right one. With size delta 100, pivot 0.5 and
// anchored position 0 the offsets are -50 and 50; setting -30 is a change of 20, giving size delta
// 80 and position 10, so the offsets become -30 and 50.
void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    Adopt();
    const glm::vec2 change = offset - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= change;
    anchoredPosition_ += change * (1.0f - pivot_);
    Relayout();
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    Adopt();
    const glm::vec2 change = offset - (anchoredPosition_ + sizeDelta_ * (1.0f - pivot_));
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    Relayout();
}

glm::mat4 RectTransform::LocalToScreen() const {
    if (const auto* canvas = gameObject().GetComponent<Canvas>()) return canvas->LocalToScreen();
    const Transform* parent = transform().parent();
    glm::mat4 parentToScreen(1.0f);
    if (parent) {
        const GameObject& owner = parent->gameObject();
        const auto* parentRect = owner.GetComponent<RectTransform>();
        const auto* parentCanvas = owner.GetComponent<Canvas>();
        if (parentCanvas) parentToScreen = parentCanvas->LocalToScreen();
        else if (parentRect) parentToScreen = parentRect->LocalToScreen();
        else parentToScreen = parent->localToWorldMatrix();
    }
    return parentToScreen * LocalMatrix(transform(), LaidOutLocal(ParentRect()));
}

void RectTransform::GetWorldCorners(glm::vec3 (&corners)[4]) const {
    const Rect r = rect();
    const glm::mat4 m = LocalToScreen();
    const glm::vec2 local[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f));
}

Rect RectTransform::screenRect() const {
    glm::vec3 corners[4];
    GetWorldCorners(corners);
    return Bounds(corners);
}

Rect RectTransform::canvasRect() const {
    glm::vec3 corners[4];
    GetWorldCorners(corners);
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return Bounds(corners);
    // Screen pixels to canvas units measured from the canvas's bottom left.
    const float scale = canvas->scaleFactor();
    for (glm::vec3& c : corners) c /= scale;
    return Bounds(corners);
}

// Takes the pixel back into local space instead of testing screenRect(), so a rotated element is
// hit by its own shape, not its bounds.
bool RectTransform::ContainsScreenPoint(const glm::vec2& pixel) const {
    const glm::vec4 local = glm::inverse(LocalToScreen()) * glm::vec4(pixel, 0.0f, 1.0f);
    return rect().Contains(glm::vec2(local));
}

}  // namespace Engine::UI
