/*
 * Routes typed preference reads and writes to the current World's player store. The store is
 * looked up at each call, so no reference outlives a change of World.
 */
#include "framework/prefs/PrefData.h"

#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"

namespace Zu::Managers {

namespace {

Engine::PlayerStore& Store() { return Engine::World::Current().store(); }

}  // namespace

void WritePref(std::string_view key, const std::string& value) { Store().SetString(key, value); }

void WritePref(std::string_view key, float value) { Store().SetFloat(key, value); }

void WritePref(std::string_view key, int value) { Store().SetInt(key, value); }

// The fallback is returned without being stored; PlayerPrefsManager's Load does the writing back.
std::string ReadPref(std::string_view key, const std::string& fallback) {
    return Store().HasKey(key) ? Store().GetString(key, fallback) : fallback;
}

float ReadPref(std::string_view key, float fallback) {
    return Store().HasKey(key) ? Store().GetFloat(key, fallback) : fallback;
}

int ReadPref(std::string_view key, int fallback) {
    return Store().HasKey(key) ? Store().GetInt(key, fallback) : fallback;
}

}  // namespace Zu::Managers
