/*
 * Loads three tables of named preferences and serves typed reads and writes by id. NameOf turns an
 * id into an entry name, which a linear search looks up. Reads use the value in memory, while
 * writes also reach the store through SetVal. Initialize must come before the getters, since an
 * entry not yet loaded or set reads as its type's zero, not as its authored default.
 */
#include "framework/prefs/PlayerPrefsManager.h"

#include <type_traits>
#include <utility>

namespace Zu::Managers {

namespace {

template <typename Entry>
void Load(std::vector<Entry>& entries) {
    // SetVal writes back what was read, which is how a default gets into the store.
    for (Entry& entry : entries) entry.SetVal(ReadPref(entry.PrefName, entry.DefaultValue));
}

// Works for const and mutable tables alike.
template <typename Entries>
auto Named(Entries& entries, std::string_view name) -> decltype(&entries.front()) {
    for (auto& entry : entries)
        if (entry.PrefName == name) return &entry;
    return nullptr;
}

template <typename Entry, typename T>
void Set(std::vector<Entry>& entries, std::string_view name, T value) {
    if (Entry* entry = Named(entries, name)) entry->SetVal(std::move(value));
}

template <typename Entry>
auto Get(const std::vector<Entry>& entries, std::string_view name) {
    const Entry* entry = Named(entries, name);
    // The decayed type makes this a return by value, so a missing entry yields a fresh zero or
    // empty string.
    return entry ? entry->val() : std::decay_t<decltype(entry->val())>{};
}

}  // namespace

PlayerPrefsManager::~PlayerPrefsManager() {
    // Destroying another manager leaves the registered one in place.
    if (Instance == this) Instance = nullptr;
}

void PlayerPrefsManager::Initialize() {
    if (!Instance) Instance = this;
    Load(StringPrefs);
    Load(FloatPrefs);
    Load(IntPrefs);
}

void PlayerPrefsManager::SetString(PrefStringID prefID, std::string val) { Set(StringPrefs, NameOf(prefID), val); }

void PlayerPrefsManager::SetFloat(PrefFloatID prefID, float val) { Set(FloatPrefs, NameOf(prefID), val); }

void PlayerPrefsManager::SetInt(PrefIntID prefID, int val) { Set(IntPrefs, NameOf(prefID), val); }

std::string PlayerPrefsManager::GetString(PrefStringID prefID) const { return Get(StringPrefs, NameOf(prefID)); }

float PlayerPrefsManager::GetFloat(PrefFloatID prefID) const { return Get(FloatPrefs, NameOf(prefID)); }

int PlayerPrefsManager::GetInt(PrefIntID prefID) const { return Get(IntPrefs, NameOf(prefID)); }

}  // namespace Zu::Managers
