#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

// The components of one pass of the frame loop, in the order they were
// added. Removing leaves a gap rather than shifting the rest, so a pass
// that walks the list by index may add and remove components as it goes
// (added ones come at the end); Compact closes the gaps between passes.
class ComponentList {
public:
    explicit ComponentList(Component::Pass pass) : pass_(static_cast<std::size_t>(pass)) {}

    std::size_t size() const { return items_.size(); }
    // Null where a component was removed since the last Compact.
    Component* operator[](std::size_t index) const { return items_[index]; }

    void Add(Component& component);
    // Before the first component created after it: the list stays in
    // creation order when it was.
    void AddInOrder(Component& component);
    bool Contains(const Component& component) const;
    // Does nothing for a component that is not in the list.
    void Remove(Component& component);
    void Compact();

private:
    std::size_t pass_;
    std::vector<Component*> items_;
    bool gaps_ = false;
};

}  // namespace Engine
