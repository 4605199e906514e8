#pragma once
#include <string>
#include <string_view>

namespace Engine {

// Persistent key-value store: integers, floats and strings by key. A key
// holds one value; writing it with another type replaces it. Outside a group
// every setter is durable when it returns (backends commit each change on its
// own); a change of several keys goes through a StoreTransaction. A change
// whose write fails stays pending and is written again with the next change,
// by Flush, and when the store closes.
class PlayerStore {
public:
    virtual ~PlayerStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    // GetString without a copy: valid until the store next changes.
    virtual std::string_view ViewString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Changes between BeginGroup and the matching EndGroup are written in one
    // commit when the outermost group ends. Use StoreTransaction.
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
    // Writes the changes still pending after a failed write; true when none
    // is left. Called on a timer and at quit.
    virtual bool Flush() { return true; }
};

}  // namespace Engine
