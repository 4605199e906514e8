#include "engine/store/PendingChanges.h"

#include <utility>

namespace Engine {

std::optional<StoreValue>& PendingChanges::Entry(std::string_view key) {
    auto it = changes_.find(key);
    if (it != changes_.end()) return it->second;
    if (spare_.empty()) return changes_.try_emplace(std::string(key)).first->second;
    Changes::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.key().assign(key);
    return changes_.insert(std::move(node)).position->second;
}

void PendingChanges::Set(std::string_view key, StoreValue value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return SetString(key, *text);
    Entry(key) = std::move(value);
}

void PendingChanges::SetString(std::string_view key, std::string_view text) {
    std::optional<StoreValue>& entry = Entry(key);
    if (std::string* pending = entry ? std::get_if<std::string>(&*entry) : nullptr)
        pending->assign(text);
    else
        entry = std::string(text);
}

void PendingChanges::Delete(std::string_view key) { Entry(key) = std::nullopt; }

void PendingChanges::DeleteAll() {
    SpareAll();
    clearsAll_ = true;
}

void PendingChanges::clear() {
    SpareAll();
    clearsAll_ = false;
}

void PendingChanges::SpareAll() {
    if (spare_.capacity() < kMaxSpares) spare_.reserve(kMaxSpares);
    while (!changes_.empty()) {
        Changes::node_type node = changes_.extract(changes_.begin());
        if (spare_.size() < kMaxSpares) spare_.push_back(std::move(node));
    }
}

}  // namespace Engine
