/*
 * Keeps typed values in an ordered map and recycles its nodes. Setters go through Entry, which
 * finds the key's node or renames a spare one, and then overwrite the value; deletions hand nodes
 * back through Spare. Getters share Find, which treats a value of another type like a missing key.
 */
#include "engine/store/MemoryStore.h"

#include <utility>

namespace Engine {

MemoryStore::MemoryStore() {
    spare_.reserve(kSpareEntries);
    for (std::size_t i = 0; i < kSpareEntries; ++i) {
        // A node handle can only come from a map, so each one is inserted and extracted again,
        // leaving values_ empty.
        values_.try_emplace(std::string(), 0);
        spare_.push_back(values_.extract(values_.begin()));
    }
}

template <typename T>
const T* MemoryStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// The value returned for a new key may be left over from a deleted one, so callers must assign it
// at once.
StoreValue& MemoryStore::Entry(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    if (spare_.empty()) return values_.try_emplace(std::string(key), 0).first->second;
    Values::node_type node = std::move(spare_.back());
    spare_.pop_back();
    // A key can be changed only while its node is outside the map; assign reuses the room of the
    // old key.
    node.key().assign(key);
    return values_.insert(std::move(node)).position->second;
}

void MemoryStore::Spare(Values::node_type node) {
    // Beyond 64 spares the node is simply freed, so spare_ never outgrows its reserved room.
    if (spare_.size() < kSpareEntries) spare_.push_back(std::move(node));
}

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return std::string(ViewString(key, defaultValue));
}

std::string_view MemoryStore::ViewString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    // A default comes back as the caller's own view, so it lasts only as long as the caller's
    // text.
    return value ? std::string_view(*value) : defaultValue;
}

void MemoryStore::SetInt(std::string_view key, int value) { Entry(key) = value; }

void MemoryStore::SetFloat(std::string_view key, float value) { Entry(key) = value; }

// A string written over a string keeps its room.
void MemoryStore::SetString(std::string_view key, std::string_view value) {
    StoreValue& entry = Entry(key);
    if (std::string* text = std::get_if<std::string>(&entry))
        text->assign(value);
    else
        entry = std::string(value);
}

void MemoryStore::Set(std::string_view key, StoreValue value) { Entry(key) = std::move(value); }

bool MemoryStore::HasKey(std::string_view key) const {
    // True for a value of any type, so a getter of another type can still return its default.
    return values_.find(key) != values_.end();
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) Spare(values_.extract(it));
}

void MemoryStore::DeleteAll() {
    while (!values_.empty()) Spare(values_.extract(values_.begin()));
}

}  // namespace Engine
