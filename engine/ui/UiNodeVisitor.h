#pragma once
#include "engine/ui/UiNode.h"

namespace Engine::UI {

// Called by Canvas::Walk for every active object of a canvas, in hierarchy
// order (parents before children), after the object has been laid out.
class UiNodeVisitor {
public:
    virtual ~UiNodeVisitor() = default;
    virtual void Visit(const UiNode& node) = 0;
};

}  // namespace Engine::UI
