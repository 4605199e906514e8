#pragma once
#include <vector>

#include "ui/effects/ColorBP.h"

// The background palette data asset; at least two entries.
struct ColorPalette {
    std::vector<ColorBP> colors;

    // Makes every colour of every entry opaque.
    void FixColorAlpha();
};
