#pragma once
#include "engine/store/PlayerStore.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/StoreValue.h"

namespace Engine {

// Keeps values in memory only: the backend for tests, and the read cache of
// SqliteStore. A getter returns its default when the key is missing or holds
// a value of another type.
class MemoryStore final : public PlayerStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Set(std::string_view key, StoreValue value);
    // Every key and its value, in key order.
    const std::map<std::string, StoreValue, std::less<>>& values() const { return values_; }

private:
    template <typename T>
    const T* Find(std::string_view key) const;

    // std::less<> lets string_view keys look up without a copy.
    std::map<std::string, StoreValue, std::less<>> values_;
};

}  // namespace Engine
