#pragma once
#include "engine/ui/UiNode.h"

namespace Engine::UI {

// Called by Canvas::Walk for every active object of a canvas, in hierarchy
// order (parents before children), after the object has been laid out.
class UiNodeVisitor {
public:
    virtual ~UiNodeVisitor() = default;
    virtual void Visit(const UiNode& node) = 0;
    // Called after the object's subtree has been visited.
    virtual void Leave(const UiNode&) {}
    // False for a walk that only lays out: the nodes' localToScreen are then
    // left as the identity.
    virtual bool NeedsScreenMatrices() const { return true; }
};

}  // namespace Engine::UI
