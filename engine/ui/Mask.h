#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"

namespace Engine::UI {

// Limits what is drawn below it to the shape of its object's graphic: the
// graphic writes its visible pixels (alpha above about 1/255) into the
// stencil buffer, and the graphics of the subtree are drawn only there,
// unless their material's "_StencilComp" asks for another comparison (not
// equal draws them only outside the shape). Masks nest. Without a graphic
// on its object a mask does nothing. Ray casts are not clipped.
class Mask : public Behaviour {
public:
    static constexpr ComponentKind::Of<Mask> kKind{ComponentKind::Mask};
    Mask() { AddKind(kKind); }

    // Whether the mask's own graphic is drawn as well as masking.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show);
    // Counts the changes of showMaskGraphic (what a canvas draws with).
    std::uint32_t lookVersion() const { return lookVersion_; }

private:
    bool showMaskGraphic_ = true;
    std::uint32_t lookVersion_ = 0;
};

}  // namespace Engine::UI
