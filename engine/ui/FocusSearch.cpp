/*
 * Finds the elements that a focus can move to and picks the next one in a direction. Reachable
 * walks the active canvases with a visitor that collects pressable elements, drops those that a
 * ray cast at their centre does not reach, and sorts the rest. Nearest works on plain points and
 * shares no state with Reachable, so a caller can pass it the targets' centres and use the
 * returned index on the same list.
 */
#include "engine/ui/FocusSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNodeVisitor.h"
#include "engine/ui/UiRaycaster.h"

namespace Engine::UI {

namespace {

glm::vec2 Along(FocusSearch::Direction direction) {
    switch (direction) {
        case FocusSearch::Direction::Left: return {-1.0f, 0.0f};
        case FocusSearch::Direction::Right: return {1.0f, 0.0f};
        case FocusSearch::Direction::Up: return {0.0f, 1.0f};
        case FocusSearch::Direction::Down: return {0.0f, -1.0f};
    }
    return {0.0f, 0.0f};
}

// Looks only at the object's own components; a handler on a parent does not make it pressable.
bool Presses(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (dynamic_cast<IPointerClickHandler*>(c.get()) || dynamic_cast<IPointerUpHandler*>(c.get())) return true;
    }
    return false;
}

class Candidates : public UiNodeVisitor {
public:
    explicit Candidates(std::vector<FocusSearch::Target>& out) : out_(out) {}

    void Visit(const UiNode& node) override {
        if (!node.rectTransform || !node.interactable || !node.blocksRaycasts || !Presses(*node.object)) return;
        const glm::vec2 low(node.localToScreen * glm::vec4(node.rect.x, node.rect.y, 0.0f, 1.0f));
        const glm::vec2 high(node.localToScreen *
                             glm::vec4(node.rect.x + node.rect.width, node.rect.y + node.rect.height, 0.0f, 1.0f));
        // Built from two opposite corners; abs keeps the size positive when a scale mirrors the
        // element.
        out_.push_back({node.object, (low + high) * 0.5f, glm::abs(high - low)});
    }

private:
    std::vector<FocusSearch::Target>& out_;
};

bool TopmostAtCentre(const FocusSearch::Target& target) {
    GameObject* hit = UiRaycaster::Instance().RaycastPointer(target.centre);
    // A hit on a descendant counts too, such as a label drawn over its button.
    return hit && (hit == target.object || hit->transform().IsChildOf(target.object->transform()));
}

}  // namespace

int FocusSearch::Nearest(const glm::vec2& from, Direction direction, const std::vector<glm::vec2>& points) {
    const glm::vec2 along = Along(direction);
    const glm::vec2 across(along.y, -along.x);
    int best = -1;
    float bestScore = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 offset = points[i] - from;
        const float ahead = glm::dot(offset, along);
        if (ahead <= 1.0f) continue;
        // Going Right from (0, 0), the point (100, 0) scores 100 and (60, 30) scores 60 + 2 * 30 =
        // 120, so the first wins although the second is closer in a straight line.
        const float score = ahead + 2.0f * std::abs(glm::dot(offset, across));
        // The comparison is strict, so of equal scores the earlier point wins.
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

void FocusSearch::Reachable(std::vector<Target>& out) {
    out.clear();
    std::vector<Canvas*> canvases;
    Canvas::ActiveCanvases(canvases);
    Candidates candidates(out);
    for (Canvas* canvas : canvases) canvas->Walk(candidates);
    // Runs after the walks have finished, so no ray is cast while a canvas is being walked.
    out.erase(std::remove_if(out.begin(), out.end(), [](const Target& t) { return !TopmostAtCentre(t); }), out.end());
    std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) {
        if (std::abs(a.centre.y - b.centre.y) > 1.0f) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
}

}  // namespace Engine::UI
