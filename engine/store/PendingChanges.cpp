/*
 * Collects unwritten changes by key, with an empty optional standing for a deletion. Nodes move
 * from written_ or spare_ into changes_ when a key changes, and back to written_ on clear or
 * DeleteAll, so a key is never in both maps.
 */
#include "engine/store/PendingChanges.h"

#include <utility>

namespace Engine {

PendingChanges::PendingChanges() {
    spare_.reserve(kSpares);
    for (std::size_t i = 0; i < kSpares; ++i) {
        changes_.try_emplace(std::string());
        spare_.push_back(changes_.extract(changes_.begin()));
    }
}

// The entry may still hold an old value, so each caller overwrites it.
std::optional<StoreValue>& PendingChanges::Entry(std::string_view key) {
    auto it = changes_.find(key);
    if (it != changes_.end()) return it->second;
    Changes::node_type node;
    if (auto before = written_.find(key); before != written_.end()) {
        node = written_.extract(before);
    } else if (!spare_.empty()) {
        node = std::move(spare_.back());
        spare_.pop_back();
    } else {
        return changes_.try_emplace(std::string(key)).first->second;
    }
    node.key().assign(key);
    return changes_.insert(std::move(node)).position->second;
}

void PendingChanges::Set(std::string_view key, StoreValue value) {
    // Copies the text rather than moving it in, so that the entry's existing buffer is reused.
    if (const std::string* text = std::get_if<std::string>(&value)) return SetString(key, *text);
    Entry(key) = std::move(value);
}

void PendingChanges::SetString(std::string_view key, std::string_view text) {
    std::optional<StoreValue>& entry = Entry(key);
    // A deleted or fresh entry has no value, and must be tested before it is dereferenced.
    if (std::string* pending = entry ? std::get_if<std::string>(&*entry) : nullptr)
        pending->assign(text);
    else
        entry = std::string(text);
}

void PendingChanges::Delete(std::string_view key) { Entry(key) = std::nullopt; }

void PendingChanges::DeleteAll() {
    KeepWritten();
    clearsAll_ = true;
}

void PendingChanges::clear() {
    KeepWritten();
    clearsAll_ = false;
}

void PendingChanges::KeepWritten() {
    while (!changes_.empty()) {
        Changes::node_type node = changes_.extract(changes_.begin());
        // Past 128 entries the node is freed instead.
        if (written_.size() < kMaxWritten) written_.insert(std::move(node));
    }
}

}  // namespace Engine
