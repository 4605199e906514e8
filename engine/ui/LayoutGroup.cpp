/*
 * Lays children out in a line in two passes over the same list: the first sums their sizes, the
 * second places each one from a running edge. The alignment decides how the space left over is
 * split before and after the line. Setters only store a value and report a layout change;
 * positions move when Arrange runs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// Destroyed, inactive and non-RectTransform children take no room. Both passes of Arrange must
// share this filter, or the total would not match what is placed.
template <typename Visit>
void ForEachLaidOutChild(const Transform& parent, Visit&& visit) {
    for (Transform* child : parent.children()) {
        GameObject& object = child->gameObject();
        if (object.IsDestroyed() || !object.activeSelf()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) visit(*rect);
    }
}

// Anchors at the parent's bottom-left corner, so `corner` is measured from
// it; `parentRect` is the parent's rectangle, the one being arranged.
void PlaceAt(RectTransform& child, const glm::vec2& corner, const Rect& parentRect) {
    const glm::vec2 anchor(0.0f);
    // Setters are called only on a difference, so arranging a settled list writes nothing.
    if (child.anchorMin() != anchor || child.anchorMax() != anchor) child.SetAnchors(anchor, anchor);
    // The position refers to the pivot, not the corner: corner 10, size 40 and pivot 0.5 give 30.
    const glm::vec2 position = corner + child.pivot() * child.sizeDelta();
    if (child.AnchoredPositionIn(parentRect) != position) child.SetAnchoredPosition(position);
}

}  // namespace

void LayoutGroup::SetAxis(Axis axis) {
    axis_ = axis;
    gameObject().world().LayoutChanged();
}

void LayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    gameObject().world().LayoutChanged();
}

void LayoutGroup::SetPadding(const Padding& padding) {
    padding_ = padding;
    gameObject().world().LayoutChanged();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    gameObject().world().LayoutChanged();
}

void LayoutGroup::Arrange(const Rect& rect) {
    // Indexes a vec2: 0 is x, 1 is y.
    const int main = axis_ == Axis::Horizontal ? 0 : 1;
    const int cross = 1 - main;
    float total = 0.0f;
    int count = 0;
    ForEachLaidOutChild(transform(), [&](RectTransform& child) {
        total += child.sizeDelta()[main];
        ++count;
    });
    if (count == 0) return;
    // Gaps lie only between children, so three children have two.
    total += spacing_ * static_cast<float>(count - 1);

    // The inner box, from the rectangle's bottom-left corner.
    const glm::vec2 innerMin(padding_.left, padding_.bottom);
    const glm::vec2 innerSize(rect.width - padding_.left - padding_.right,
                              rect.height - padding_.top - padding_.bottom);
    // The value is read as a grid of three columns, rows from the top, so the order of TextAnchor
    // matters: 5 is column 2, row 1, giving a lead of (1, 0.5).
    const int anchor = static_cast<int>(alignment_);
    // Share of the free space before the line: left to right, and bottom to top.
    const glm::vec2 lead(static_cast<float>(anchor % 3) * 0.5f, 1.0f - static_cast<float>(anchor / 3) * 0.5f);

    // Rows run left to right; columns top to bottom.
    float along = main == 0 ? innerMin.x + (innerSize.x - total) * lead.x
                            : innerMin.y + innerSize.y - (innerSize.y - total) * (1.0f - lead.y);
    ForEachLaidOutChild(transform(), [&](RectTransform& child) {
        const glm::vec2 size = child.sizeDelta();
        glm::vec2 corner(0.0f);
        // Across the line each child is aligned by its own size. A child larger than the inner box
        // makes the free space negative and sticks out.
        corner[cross] = innerMin[cross] + (innerSize[cross] - size[cross]) * lead[cross];
        if (main == 0) {
            corner.x = along;
            along += size.x + spacing_;
        } else {
            // In a column, along is the child's top edge: from 100, a child 20 high has its corner
            // at 80, and with spacing 5 the next top is 75.
            corner.y = along - size.y;
            along -= size.y + spacing_;
        }
        PlaceAt(child, corner, rect);
    });
}

}  // namespace Engine::UI
