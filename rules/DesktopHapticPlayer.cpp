#include "rules/DesktopHapticPlayer.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace {

constexpr std::array<std::string_view, 10> kPresetNames = {
    "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None",
};

}  // namespace

void DesktopHapticPlayer::Play(HapticPreset preset) {
    const std::size_t index = Index(preset);
    if (index >= counts.size()) return;
    ++counts[index];
    ++playCount;
    lastPreset = preset;
    Engine::Log::Write("Haptic: " + std::string(kPresetNames[index]));
}
