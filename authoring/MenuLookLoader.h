#pragma once
#include "authoring/MenuLook.h"

namespace Zu::Data {
class ContentNode;
}

// Reads the menu look, assets/data/menu_look.json:
//
//   { "colors": { "backdrop": [0.05, 0.03, 0.12, 0.72], ... },
//     "fades":  { "gamePanel": { "appearTime": 0.3, "disappearTime": 0.3 },
//                 "failPanel": ..., "winPanel": ..., "loadingPanel": ...,
//                 "tutorialPanel": ... },
//     "loadingBackgrounds": [ { "top": [...], "bottom": [...] }, ... ] }
//
// Every member of MenuLook is given, under its name in the code. Colours are
// RGBA from 0 to 1; fade times 0 to kLongestFade seconds; at least one
// loading background. Anything else throws Zu::Data::ContentError naming
// the file, the JSON pointer and what was expected.
//
// Load also reads the HUD look into MenuLook::hud (HudLookLoader).
class MenuLookLoader {
public:
    static constexpr const char* kLookPath = "data/menu_look.json";
    static constexpr float kLongestFade = 5.0f;

    static MenuLook Load();
    static MenuLook Read(const Zu::Data::ContentNode& root);
};
