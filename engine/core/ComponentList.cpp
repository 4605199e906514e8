/*
 * Keeps each component's index in its own slots_ entry for this pass, so Contains and Remove need
 * no search. Whatever moves items must therefore write the slots again.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

namespace Engine {

void ComponentList::Add(Component& component) {
    component.slots_[pass_] = items_.size();
    items_.push_back(&component);
}

void ComponentList::AddInOrder(Component& component) {
    // Searches from the end, passing over gaps: adding serial 3 to 1, 2, 5 inserts at index 2, and
    // 5 moves to slot 3.
    std::size_t at = items_.size();
    while (at > 0 && (!items_[at - 1] || items_[at - 1]->serial_ > component.serial_)) --at;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &component);
    for (std::size_t i = at; i < items_.size(); ++i)
        if (items_[i]) items_[i]->slots_[pass_] = i;
}

bool ComponentList::Contains(const Component& component) const {
    const std::size_t slot = component.slots_[pass_];
    // A slot can be out of date or still 0, so the pointer there decides.
    return slot < items_.size() && items_[slot] == &component;
}

void ComponentList::Remove(Component& component) {
    const std::size_t slot = component.slots_[pass_];
    if (slot >= items_.size() || items_[slot] != &component) return;
    items_[slot] = nullptr;
    gaps_ = true;
}

void ComponentList::Compact() {
    if (!gaps_) return;
    gaps_ = false;
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->slots_[pass_] = i;
}

}  // namespace Engine
