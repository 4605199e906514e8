#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiNodeVisitor.h"

namespace Engine::UI {

// A screen-space canvas: its subtree is the interface drawn over the scene.
//
// The canvas fills the screen. It works in canvas units: a reference
// resolution (portrait 1080 x 1920 unless set) scaled to the real screen,
// matching its width, its height or a blend of both (scale =
// 2^lerp(log2(w / refW), log2(h / refH), match)), so a layout authored for
// the reference stays in proportion. In Expand mode the scale is the smaller
// of w / refW and h / refH instead: the whole reference rectangle fits on
// every screen shape and the canvas grows beyond it along the other axis. Its own Transform is kept at the screen
// centre with that scale, so world space under it is screen pixels.
//
// Elements draw in hierarchy order: parents before children, earlier
// siblings before later ones. Canvases draw by sortingOrder (lower first;
// equal orders in scene and hierarchy order). A canvas below another canvas
// is its own canvas: it fills the screen too and the outer one skips it.
// Place canvases on root objects (or under unmoved, unscaled ones).
//
// Enabling a canvas installs the interface's pointer ray caster
// (UiRaycaster) in the World's Input.
class Canvas : public Behaviour {
public:
    static constexpr ComponentKind::Of<Canvas> kKind{ComponentKind::Canvas};
    Canvas() { AddKind(kKind); }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const glm::vec2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& resolution);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    enum class ScaleMode { MatchWidthOrHeight, Expand };
    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode);

    // Screen pixels per canvas unit, from the current Screen size.
    float scaleFactor() const;
    // The screen in canvas units.
    glm::vec2 size() const;
    // The canvas's own rectangle, centred on its origin.
    Rect localRect() const;
    glm::mat4 LocalToScreen() const;

    // Lays the subtree out and calls the visitor for each active object.
    void Walk(UiNodeVisitor& visitor);
    // Lays the subtree out unless neither the last walk nor anything since
    // changed what it reads (World::layoutVersion, the screen's size, the
    // parent's placement): the same walk over the same state would change
    // nothing.
    void LayOut();
    // Lays out and fills the draw list for this frame.
    const DrawList& BuildDrawList();
    const DrawList& drawList() const { return drawList_; }

    // The active and enabled canvases of the loaded scenes, in draw order.
    static void ActiveCanvases(std::vector<Canvas*>& out);
    // Lays out every active canvas now.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Fit();
    void WalkChildren(const UiNode& parent, UiNodeVisitor& visitor);
    bool LaidOut() const;
    std::uint32_t ParentPlacement() const;

    int sortingOrder_ = 0;
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    ScaleMode scaleMode_ = ScaleMode::MatchWidthOrHeight;
    DrawList drawList_;
    // The layout version and screen size the last walk started from.
    std::uint64_t laidOutVersion_ = ~std::uint64_t{0};
    glm::ivec2 laidOutScreen_{-1};
    std::uint32_t laidOutParent_ = 0;
};

}  // namespace Engine::UI
