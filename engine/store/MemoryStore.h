#pragma once
#include "engine/store/PlayerStore.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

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

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;

    // std::less<> lets string_view keys look up without a copy.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Engine
