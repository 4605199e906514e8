/*
 * Finds the object under a pixel by walking the active canvases with a visitor that tests each
 * raycast target's rectangle.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiNodeVisitor.h"

namespace Engine::UI {

namespace {

// Walks in draw order and keeps the last hit: the one drawn on top.
class TopmostHit : public UiNodeVisitor {
public:
    explicit TopmostHit(const glm::vec2& pixel) : pixel_(pixel) {}

    void Visit(const UiNode& node) override {
        if (!node.blocksRaycasts || !node.graphic || !node.graphic->raycastTarget()) return;
        // Bringing the pixel into the node's local space lets a plain rectangle test work for
        // rotated and scaled elements.
        const glm::vec2 local(glm::inverse(node.localToScreen) * glm::vec4(pixel_, 0.0f, 1.0f));
        if (node.rect.Contains(local)) hit = node.object;
    }

    GameObject* hit = nullptr;

private:
    glm::vec2 pixel_;
};

}  // namespace

UiRaycaster& UiRaycaster::Instance() {
    static thread_local UiRaycaster instance;
    return instance;
}

GameObject* UiRaycaster::RaycastPointer(const glm::vec2& pixel) {
    Canvas::ActiveCanvases(canvases_);
    TopmostHit topmost(pixel);
    for (Canvas* canvas : canvases_) canvas->Walk(topmost);
    // Drops the canvas pointers, which could dangle by the next call, but keeps the vector's room.
    canvases_.clear();
    return topmost.hit;
}

}  // namespace Engine::UI
