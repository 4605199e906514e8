/*
 * Answers each lookup with the default passed in and ignores the key, so a variable that refreshes
 * itself through these queries keeps its authored value.
 */
#include "framework/services/RemoteConfigManager.h"

namespace Zu::Utility {

bool RemoteConfigManager::GetBoolConfig(std::string_view, bool defaultValue) const { return defaultValue; }

int RemoteConfigManager::GetIntConfig(std::string_view, int defaultValue) const { return defaultValue; }

float RemoteConfigManager::GetFloatConfig(std::string_view, float defaultValue) const { return defaultValue; }

// The list is taken by value, so returning it moves it out and the caller gets a list of its own.
std::vector<int> RemoteConfigManager::GetIntArrayConfig(std::string_view, std::vector<int> defaultValue) const {
    return defaultValue;
}

std::vector<float> RemoteConfigManager::GetFloatArrayConfig(std::string_view,
                                                            std::vector<float> defaultValue) const {
    return defaultValue;
}

}  // namespace Zu::Utility
