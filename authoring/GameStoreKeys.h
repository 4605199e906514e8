#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

// The store keys the game writes for itself: the level progress, the three
// switches and "Currency" + a currency id. A key named in content (a skill's
// charge, a preference) must be none of them, or buying a skill would write
// over the player's level.
class GameStoreKeys {
public:
    static bool IsTaken(std::string_view key) {
        for (std::string_view own : {"Level", "LevelList", "VibrationState", "SoundFxState", "MusicState"})
            if (key == own) return true;
        constexpr std::string_view kCurrency = "Currency";
        if (!key.starts_with(kCurrency) || key.size() == kCurrency.size()) return false;
        const std::string_view id = key.substr(kCurrency.size());
        return std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    }
};
