#include "engine/store/MemoryStore.h"

#include <utility>

namespace Engine {

template <typename T>
const T* MemoryStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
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
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MemoryStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStore::Set(std::string_view key, StoreValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool MemoryStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

void MemoryStore::DeleteAll() {
    values_.clear();
}

}  // namespace Engine
