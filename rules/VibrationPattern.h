#pragma once
#include <span>

#include "rules/HapticPreset.h"

// What a haptic preset feels like on a plain vibration motor, the only one a
// browser offers (navigator.vibrate): milliseconds of buzz and of pause in
// turn, starting with a buzz. A motor has no strength control, so strength
// is told by length: a light impact is shorter than a heavy one, and the
// notifications (success, warning, failure) are two or three pulses. None,
// or a value outside the presets, is empty: nothing to play.
class VibrationPattern {
public:
    static std::span<const int> Of(HapticPreset preset);
};
