#include "ui/effects/ColorPalette.h"

void ColorPalette::FixColorAlpha() {
    // Channels run 0..1, so opaque is 1.
    for (ColorBP& entry : colors) {
        entry.blockColor.a = 1.0f;
        entry.TopColor.a = 1.0f;
        entry.BottomColor.a = 1.0f;
    }
}
