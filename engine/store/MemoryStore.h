#pragma once
#include "engine/store/PlayerStore.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreValue.h"

namespace Engine {

// Keeps values in memory only: the backend for tests, and the read cache of
// SqliteStore. A getter returns its default when the key is missing or holds
// a value of another type. Writing a key again reuses its entry, and a new
// key takes one of the spare entries made up front (deleted keys return
// theirs), so the writes of play allocate nothing.
class MemoryStore final : public PlayerStore {
public:
    MemoryStore();

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    std::string_view ViewString(std::string_view key, std::string_view defaultValue = {}) const override;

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
    // std::less<> lets string_view keys look up without a copy.
    using Values = std::map<std::string, StoreValue, std::less<>>;

    // More new keys than a session of play writes (a level's first stars,
    // a skill's first purchase).
    static constexpr std::size_t kSpareEntries = 64;

    template <typename T>
    const T* Find(std::string_view key) const;
    // The value of key, made (from a spare entry when there is one) if missing.
    StoreValue& Entry(std::string_view key);
    void Spare(Values::node_type node);

    Values values_;
    std::vector<Values::node_type> spare_;
};

}  // namespace Engine
