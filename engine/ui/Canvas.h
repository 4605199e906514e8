#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/render/FramePieces.h"
#include "engine/ui/DrawInputs.h"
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
//
// The draw list is kept from frame to frame: UpdateDrawList fills it again
// only when something it was filled from changed since (the layout's
// inputs as LayOut reads them, the World's interfaceLookVersion and then
// the graphics, groups and masks it drew, the placement of objects without
// a RectTransform, the materials drawn with; see DrawInputs).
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
    // As BuildDrawList, but keeps the list while a fill would come out the same.
    const DrawList& UpdateDrawList();
    const DrawList& drawList() const { return drawList_; }
    // How many times the draw list was filled: what keeps something worked
    // out from the list compares this.
    std::uint64_t drawListBuilds() const { return builds_; }

    // The renderer's note of what it last signed for this canvas's draw list
    // (CanvasPass): a digest of the list, its pieces, and the textures its
    // quads use with the versions they had.
    struct SignMemo {
        std::uint64_t builds = 0;  // drawListBuilds() it was worked out from; 0 for none
        std::uint64_t digest = 0;
        FramePieces pieces;
        std::vector<std::pair<const Texture*, std::uint32_t>> textures;
    };
    SignMemo& signMemo() const { return memo_; }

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
    // Whether a fill now would come out as the last one did.
    bool FillStands();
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
    // The same for the last fill, and the look version it started from.
    std::uint64_t filledVersion_ = 0;
    glm::ivec2 filledScreen_{-1};
    std::uint32_t filledParent_ = 0;
    std::uint64_t filledLook_ = 0;
    DrawInputs inputs_;
    std::uint64_t builds_ = 0;
    mutable SignMemo memo_;
};

}  // namespace Engine::UI
