/*
 * Lays out a tree of UI objects and turns it into a draw list. Walk fits the canvas to the screen,
 * then goes depth first through the children, placing each one and passing it to a visitor:
 * LayoutOnly stops at the layout, while FillDrawList also draws. Each walk records the layout
 * version, screen size and parent placement it was made for. LayOut compares these to skip
 * needless walks, and UpdateDrawList compares its own copies, then the noted inputs, to decide
 * whether the last list can be reused.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace Engine::UI {

namespace {

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

glm::mat4 LocalMatrix(const Transform& t) {
    // Applied right to left: scale, then rotation, then translation.
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

// What the walk itself needs of an object besides the node.
struct Extras {
    bool ownCanvas = false;
    LayoutGroup* layout = nullptr;
};

// One pass over the object's components: its RectTransform, its graphic,
// the canvas groups it adds to what the parent passed down, its layout
// group, and whether it holds a canvas of its own.
Extras Describe(GameObject& object, UiNode& node) {
    // The first RectTransform, enabled graphic and enabled mask win, while for layout groups the
    // last enabled one does. Canvas groups combine with the inherited values: a parent alpha of
    // 0.5 and a group alpha of 0.5 give 0.25, and one false flag turns the flag off for the whole
    // subtree.
    Extras extras;
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (component->IsDestroyed()) continue;
        if (auto* rect = ComponentCast<RectTransform>(component)) {
            if (!node.rectTransform) node.rectTransform = rect;
        } else if (auto* graphic = ComponentCast<Graphic>(component)) {
            if (!node.graphic && graphic->enabled()) node.graphic = graphic;
        } else if (auto* group = ComponentCast<CanvasGroup>(component)) {
            if (!group->enabled()) continue;
            node.alpha *= group->alpha();
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
            node.interactable = node.interactable && group->interactable();
        } else if (auto* mask = ComponentCast<Mask>(component); mask && mask->enabled()) {
            if (!node.mask) node.mask = mask;
        } else if (ComponentCast<Canvas>(component)) {
            // There is no enabled test here, so a disabled nested canvas also keeps its subtree
            // out of the canvas above.
            extras.ownCanvas = true;
        } else if (auto* layout = ComponentCast<LayoutGroup>(component); layout && layout->enabled()) {
            extras.layout = layout;
        }
    }
    return extras;
}

class LayoutOnly : public UiNodeVisitor {
public:
    void Visit(const UiNode&) override {}
    bool NeedsScreenMatrices() const override { return false; }
};

// Without an enabled graphic there is no shape to write to the stencil, so such a mask does not
// clip.
bool Masks(const UiNode& node) { return node.mask && node.graphic; }

// A graphic tests against the masks above it: by default it draws inside
// them all, its material may ask otherwise.
StencilState Tested(const UiNode& node) {
    StencilState state;
    state.ref = node.maskDepth;
    if (node.maskDepth > 0) state.comp = CompareFunction::Equal;
    const Material* material = node.graphic->materialForRendering();
    // Only the comparison is replaced; the reference stays the node's mask depth.
    if (material && material->HasInt("_StencilComp"))
        state.comp = static_cast<CompareFunction>(material->GetInt("_StencilComp"));
    return state;
}

// A mask's graphic adds its shape to the stencil where the masks above it
// pass, and takes it away again after its subtree.
StencilState MaskStep(const UiNode& node, StencilState::Op op, bool colorWrite) {
    // A mask at depth 1 raises the stencil from 1 to 2 inside its shape, its children at depth 2
    // test for equal to 2, and the second step matches 2 and lowers it back to 1.
    return {CompareFunction::Equal, op == StencilState::Op::Increment ? node.maskDepth : node.maskDepth + 1, op,
            colorWrite};
}

class FillDrawList : public UiNodeVisitor {
public:
    FillDrawList(DrawList& list, DrawInputs& inputs) : list_(list), inputs_(inputs) {}
    void Visit(const UiNode& node) override {
        // Comes before the drawing tests, so nodes that draw nothing are noted as well.
        inputs_.Note(node);
        if (Masks(node)) {
            // Drawn even at zero alpha, since the subtree depends on the stencil shape.
            Draw(node, MaskStep(node, StencilState::Op::Increment, node.mask->showMaskGraphic()));
        } else if (node.graphic && node.alpha > 0.0f) {
            inputs_.NoteMaterial(node.graphic->materialForRendering());
            Draw(node, Tested(node));
        }
    }
    void Leave(const UiNode& node) override {
        if (Masks(node)) Draw(node, MaskStep(node, StencilState::Op::Decrement, false));
    }

private:
    void Draw(const UiNode& node, const StencilState& stencil) {
        list_.SetStencil(stencil);
        node.graphic->Populate(list_, node);
        list_.SetStencil({});
    }

    DrawList& list_;
    DrawInputs& inputs_;
};

}  // namespace

void Canvas::SetReferenceResolution(const glm::vec2& resolution) {
    // The lower bound of 1 keeps the divisions in scaleFactor away from zero.
    referenceResolution_ = glm::max(resolution, glm::vec2(1.0f));
    gameObject().world().LayoutChanged();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    gameObject().world().LayoutChanged();
}

void Canvas::SetScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    gameObject().world().LayoutChanged();
}

float Canvas::scaleFactor() const {
    const glm::vec2 screen = ScreenSize();
    if (scaleMode_ == ScaleMode::Expand)
        return std::min(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
    // Blending in logarithms makes doubling and halving weigh the same. For a 1920x1080 reference
    // on a 3840x1080 screen, byWidth is 1 and byHeight 0, so a match of 0.5 gives 2^0.5, about
    // 1.41. Expand would take the smaller ratio, 1.
    const float byWidth = std::log2(screen.x / referenceResolution_.x);
    const float byHeight = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

glm::vec2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

Rect Canvas::localRect() const {
    const glm::vec2 s = size();
    // The origin is the centre: a size of 1920x1080 gives (-960, -540, 1920, 1080).
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

glm::mat4 Canvas::LocalToScreen() const {
    return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(ScreenSize() * 0.5f, 0.0f)),
                      glm::vec3(scaleFactor()));
}

void Canvas::Fit() {
    transform().SetPosition(glm::vec3(ScreenSize() * 0.5f, 0.0f));
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // World scale is the scale factor even below a scaled parent (a nested canvas).
    const Transform* parent = transform().parent();
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    // With a factor of 1 below a parent scaled by 2, the local scale becomes 0.5.
    transform().SetLocalScale(glm::vec3(scaleFactor()) / parentScale);
}

void Canvas::Walk(UiNodeVisitor& visitor) {
    // Taken before: a walk that changes something is followed by another.
    const std::uint64_t version = gameObject().world().layoutVersion();
    Fit();
    UiNode root;
    root.object = &gameObject();
    root.canvas = this;
    root.rect = localRect();
    if (visitor.NeedsScreenMatrices()) root.localToScreen = LocalToScreen();
    // Children are arranged before the walk reaches them, so each is placed with what its group
    // has set.
    if (LayoutGroup* layout = Describe(gameObject(), root).layout) layout->Arrange(root.rect);
    visitor.Visit(root);
    WalkChildren(root, visitor);
    visitor.Leave(root);
    laidOutVersion_ = version;
    laidOutScreen_ = {Screen::width(), Screen::height()};
    laidOutParent_ = ParentPlacement();
}

// Fit reads the parent's world placement.
std::uint32_t Canvas::ParentPlacement() const {
    const Transform* parent = transform().parent();
    return parent ? parent->placementVersion() : 0;
}

bool Canvas::LaidOut() const {
    return laidOutVersion_ == gameObject().world().layoutVersion() &&
           laidOutScreen_ == glm::ivec2(Screen::width(), Screen::height()) && laidOutParent_ == ParentPlacement();
}

void Canvas::LayOut() {
    if (LaidOut()) return;
    LayoutOnly layout;
    Walk(layout);
}

void Canvas::WalkChildren(const UiNode& parent, UiNodeVisitor& visitor) {
    for (Transform* child : parent.object->transform().children()) {
        GameObject& object = child->gameObject();
        // activeSelf is enough here, because the walk never descends into an inactive object.
        if (object.IsDestroyed() || !object.activeSelf()) continue;
        UiNode node;
        node.object = &object;
        node.canvas = this;
        node.alpha = parent.alpha;
        node.blocksRaycasts = parent.blocksRaycasts;
        node.interactable = parent.interactable;
        // A mask counts for its children and not for itself, so its own graphic is tested at the
        // outer depth.
        node.maskDepth = parent.maskDepth + (Masks(parent) ? 1 : 0);
        const Extras extras = Describe(object, node);
        if (extras.ownCanvas) continue;  // it draws itself
        if (node.rectTransform) {
            node.rectTransform->Place(parent.rect);
            node.rect = node.rectTransform->RectIn(parent.rect);
        }
        if (extras.layout) extras.layout->Arrange(node.rect);
        // Computed after Place and Arrange, so the matrix uses the transform as they leave it.
        if (visitor.NeedsScreenMatrices()) node.localToScreen = parent.localToScreen * LocalMatrix(object.transform());
        visitor.Visit(node);
        WalkChildren(node, visitor);
        visitor.Leave(node);
    }
}

const DrawList& Canvas::BuildDrawList() {
    // Read before the walk, so a change of look made during it leaves the stored version behind
    // and gets checked next time.
    const std::uint64_t look = gameObject().world().interfaceLookVersion();
    drawList_.Clear();
    inputs_.Clear();
    FillDrawList fill(drawList_, inputs_);
    Walk(fill);
    // Copied because a later LayOut renews the laidOut values without refilling the list;
    // comparing those would make an old list seem current.
    filledVersion_ = laidOutVersion_;
    filledScreen_ = laidOutScreen_;
    filledParent_ = laidOutParent_;
    filledLook_ = look;
    ++builds_;
    return drawList_;
}

const DrawList& Canvas::UpdateDrawList() {
    if (builds_ == 0 || !FillStands()) BuildDrawList();
    return drawList_;
}

bool Canvas::FillStands() {
    // In this order: the parts noted are only read while the hierarchy
    // stands, the materials only while the parts do.
    const World& world = gameObject().world();
    if (filledVersion_ != world.layoutVersion() || filledScreen_ != glm::ivec2(Screen::width(), Screen::height()) ||
        filledParent_ != ParentPlacement())
        return false;
    if (filledLook_ != world.interfaceLookVersion()) {
        if (!inputs_.PartsSame()) return false;
        // The parts compared equal, so the newer version is accepted and the next call skips the
        // comparison.
        filledLook_ = world.interfaceLookVersion();
    }
    return inputs_.PlacementsAndMaterialsSame();
}

void Canvas::ActiveCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Component* c : World::Current().ComponentsOfKind(ComponentKind::Canvas)) {
        auto* canvas = static_cast<Canvas*>(c);
        if (canvas->enabled() && canvas->gameObject().activeInHierarchy()) out.push_back(canvas);
    }
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer
    // (this runs for every pointer event and every frame).
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->sortingOrder() > out[j]->sortingOrder(); --j)
            std::swap(out[j - 1], out[j]);
}

void Canvas::ForceUpdateCanvases() {
    std::vector<Canvas*> canvases;
    ActiveCanvases(canvases);
    LayoutOnly layout;
    // Calls Walk directly, so canvases already laid out are walked again, unlike in LayOut.
    for (Canvas* canvas : canvases) canvas->Walk(layout);
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    Fit();
}

void Canvas::OnEnable() {
    // Fitted again because the screen may have changed size since Awake.
    Fit();
    World::Current().input().SetPointerRaycaster(&UiRaycaster::Instance());
}

// Costs only the LaidOut comparison when nothing has changed since the last walk.
void Canvas::LateUpdate() { LayOut(); }

}  // namespace Engine::UI
