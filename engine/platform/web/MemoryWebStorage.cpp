/*
 * Keeps entries in a sorted map and counts the writes and removes it accepts; while refusing, it
 * changes neither.
 */
#include "engine/platform/web/MemoryWebStorage.h"

namespace Engine {

std::vector<WebStorage::Entry> MemoryWebStorage::Entries(std::string_view prefix) const {
    std::vector<Entry> found;
    // Sorted keys put the matches side by side, so the scan can stop at the first key without the
    // prefix.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
        found.emplace_back(it->first, it->second);
    return found;
}

bool MemoryWebStorage::Write(std::string_view key, std::string_view text) {
    if (refusing_) return false;
    ++changes_;
    entries_.insert_or_assign(std::string(key), std::string(text));
    return true;
}

bool MemoryWebStorage::Remove(std::string_view key) {
    if (refusing_) return false;
    ++changes_;
    if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
    return true;
}

}  // namespace Engine
