#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

// Lines up the active children of its element in a row or a column, in
// sibling order, inside its rectangle less the padding: each child keeps its
// own size (sizeDelta) and is anchored and positioned by the group, spacing
// units apart, the whole line placed by childAlignment. A list whose entries
// come and go (activated, re-parented) is re-arranged at every canvas layout.
class LayoutGroup : public Behaviour {
public:
    static constexpr ComponentKind::Of<LayoutGroup> kKind{ComponentKind::LayoutGroup};
    LayoutGroup() { AddKind(kKind); }

    enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Axis axis() const { return axis_; }
    void SetAxis(Axis axis);
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& padding);
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment);

    // Positions the children inside `rect`, the element's own local rectangle.
    void Arrange(const Rect& rect);

private:
    Axis axis_ = Axis::Horizontal;
    float spacing_ = 0.0f;
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine::UI
