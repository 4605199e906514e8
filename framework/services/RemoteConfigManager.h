#pragma once
#include <string_view>
#include <vector>

namespace Zu::Utility {

// The seam for values a remote configuration service would deliver. No
// service is connected: every query answers the caller's default.
class RemoteConfigManager {
public:
    bool GetBoolConfig(std::string_view key, bool defaultValue) const;
    int GetIntConfig(std::string_view key, int defaultValue) const;
    float GetFloatConfig(std::string_view key, float defaultValue) const;
    std::vector<int> GetIntArrayConfig(std::string_view key, std::vector<int> defaultValue) const;
    std::vector<float> GetFloatArrayConfig(std::string_view key, std::vector<float> defaultValue) const;
};

}  // namespace Zu::Utility
