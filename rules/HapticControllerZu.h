#pragma once
#include <functional>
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
    using PlayerFactory = std::function<std::unique_ptr<IHapticPlayer>()>;

    HapticControllerZu();

    // Makes the device of every controller created from now on (the
    // controller lives in a scene and is made again after a scene change); a
    // phone or browser build sets it once at start-up. Empty brings back the
    // desktop form.
    static void SetPlayerFactory(PlayerFactory factory) { playerFactory = std::move(factory); }

    void Vibrate(HapticPreset hapticType);

    IHapticPlayer& HapticPlayer() const { return *hapticPlayer; }

private:
    static inline PlayerFactory playerFactory;
    std::unique_ptr<IHapticPlayer> hapticPlayer;
};

}  // namespace Zu::Utility
