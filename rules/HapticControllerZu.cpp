/*
 * Chooses the haptic device once, at construction, and passes presets on to it.
 */
#include "rules/HapticControllerZu.h"

#include "framework/core/MainManager.h"
#include "framework/prefs/SettingsManager.h"
#include "rules/DesktopHapticPlayer.h"

namespace Zu::Utility {

HapticControllerZu::HapticControllerZu() {
    if (playerFactory) hapticPlayer = playerFactory();
    // Also covers a factory that returns null, so Vibrate and HapticPlayer can dereference the
    // pointer without a test.
    if (!hapticPlayer) hapticPlayer = std::make_unique<DesktopHapticPlayer>();
}

void HapticControllerZu::Vibrate(HapticPreset hapticType) {
    const Zu::Managers::SettingsManager* settings = Zu::Managers::MainManager::Instance()->SettingsManager();
    if (settings && settings->VibOn()) hapticPlayer->Play(hapticType);
}

}  // namespace Zu::Utility
