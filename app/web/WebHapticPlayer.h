#pragma once
#include "rules/IHapticPlayer.h"

// Haptics in a browser: each preset's VibrationPattern through
// navigator.vibrate. Browsers without it (desktops, iOS Safari) play
// nothing; the vibration switch is honoured before a preset gets here
// (HapticControllerZu).
class WebHapticPlayer final : public IHapticPlayer {
public:
    void Play(HapticPreset preset) override;
};
