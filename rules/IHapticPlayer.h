#pragma once
#include "rules/HapticPreset.h"

// The device side of haptics: plays one preset. A phone build fills it with
// the platform's vibration motor; the desktop has DesktopHapticPlayer.
class IHapticPlayer {
public:
    virtual ~IHapticPlayer() = default;
    virtual void Play(HapticPreset preset) = 0;
};
