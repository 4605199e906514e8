#pragma once
#include <array>
#include <cstddef>

#include "rules/IHapticPlayer.h"

// Haptics on a machine without a vibration motor: each preset is logged
// ("Haptic: " and its name) and counted, so play sessions and tests can see
// what a phone would have felt.
class DesktopHapticPlayer : public IHapticPlayer {
public:
    void Play(HapticPreset preset) override;

    int PlayCount() const { return playCount; }
    int PlayCount(HapticPreset preset) const { return counts[Index(preset)]; }
    // None until something was played.
    HapticPreset LastPreset() const { return lastPreset; }

private:
    static std::size_t Index(HapticPreset preset) { return static_cast<std::size_t>(preset); }

    // Counts, not a history: a long session must not grow without bound.
    std::array<int, static_cast<std::size_t>(HapticPreset::None) + 1> counts{};
    int playCount = 0;
    HapticPreset lastPreset = HapticPreset::None;
};
