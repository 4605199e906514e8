/*
 * Turns a preset into its enum value and uses that both to pick the counter and to pick the log
 * line, so kPresetLines must stay in the enum's order.
 */
#include "rules/DesktopHapticPlayer.h"

#include <string_view>

#include "engine/core/Log.h"

namespace {

// Whole lines, so a play builds no string.
constexpr std::array<std::string_view, 10> kPresetLines = {
    "Haptic: Selection",   "Haptic: Success",     "Haptic: Warning",     "Haptic: Failure",
    "Haptic: LightImpact", "Haptic: MediumImpact", "Haptic: HeavyImpact", "Haptic: RigidImpact",
    "Haptic: SoftImpact",  "Haptic: None",
};

}  // namespace

void DesktopHapticPlayer::Play(HapticPreset preset) {
    const std::size_t index = Index(preset);
    // A value outside the enum is dropped before it changes the totals or lastPreset.
    if (index >= counts.size()) return;
    ++counts[index];
    ++playCount;
    lastPreset = preset;
    Engine::Log::Write(kPresetLines[index]);
}
