#pragma once
#include "authoring/GameContent.h"
#include "engine/render/Image.h"

// The game's icon, drawn by the game's renderer: four candies of the board
// as a turn finds them, a two-by-two group tilted as it starts to twirl, on
// a colour of the palette's first background. Needs a current GL context.
class AppIcon {
public:
    struct Options {
        int size = 512;  // pixels, square
        // Half the picture's height in world units: larger leaves more room
        // round the candies (a maskable icon keeps them inside the middle
        // circle that every mask shape leaves whole).
        float viewHalfHeight = 2.4f;
        // Drawn this many times larger, then averaged down: small icons
        // keep clean edges.
        int supersample = 1;
    };

    static Engine::Image Render(const GameContent& content, const Options& options);
};
