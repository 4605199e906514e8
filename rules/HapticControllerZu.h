#pragma once
#include <memory>

#include "framework/core/MonoSingleton.h"
#include "rules/HapticPreset.h"
#include "rules/IHapticPlayer.h"

namespace Zu::Utility {

// Plays haptic presets on the device, but only while the player's vibration
// switch is on; the switch is read at every call, so a change in the
// settings counts at once, and a preset refused is dropped, not queued.
// Without a settings manager there is no switch to consult and nothing plays.
// The device is behind IHapticPlayer; the desktop form is the default.
class HapticControllerZu : public MonoSingleton<HapticControllerZu> {
public:
    HapticControllerZu();

    void Vibrate(HapticPreset hapticType);

    IHapticPlayer& HapticPlayer() const { return *hapticPlayer; }
    // A phone build puts its own device here; null keeps the current one.
    void SetHapticPlayer(std::unique_ptr<IHapticPlayer> player) {
        if (player) hapticPlayer = std::move(player);
    }

private:
    std::unique_ptr<IHapticPlayer> hapticPlayer;
};

}  // namespace Zu::Utility
