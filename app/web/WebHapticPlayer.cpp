/*
 * Looks up a preset's vibration pattern and hands it to the browser.
 */
#include "app/web/WebHapticPlayer.h"

#include <emscripten/emscripten.h>

#include "rules/VibrationPattern.h"

// HEAP32 counts in 4-byte steps, so byte address 4096 becomes index 1024.
EM_JS(void, twirl_vibrate, (const int* ms, int count), {
    if (!navigator.vibrate) return;
    const pattern = [];
    for (let i = 0; i < count; ++i) pattern.push(HEAP32[(ms >> 2) + i]);
    navigator.vibrate(pattern);
});

void WebHapticPlayer::Play(HapticPreset preset) {
    const auto pattern = VibrationPattern::Of(preset);
    // An empty list given to navigator.vibrate would cancel a vibration under way.
    if (!pattern.empty()) twirl_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}
