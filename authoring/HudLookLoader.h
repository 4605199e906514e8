#pragma once
#include "authoring/HudLook.h"

namespace Zu::Data {
class ContentNode;
}

// Reads the HUD look, assets/data/hud_look.json:
//
//   { "colors": { "movesBadge": [0.98, 0.70, 0.16, 1.0], ... },
//     "placements": { "infoText": { "anchor": [0.5, 1.0], "position": [0, -295] }, ... },
//     "fades":  { "upInfoPanel": { "appearTime": 0.3, "disappearTime": 0.2 }, ... },
//     "taskEntries": 4 }
//
// Every member of HudLook is given, under its name in the code. Colours are
// RGBA from 0 to 1; anchors 0 to 1 and positions within kFarthestOffset
// canvas units each way; fade times 0 to kLongestFade seconds; taskEntries
// 1 to kMostTaskEntries. Anything else throws Zu::Data::ContentError naming the
// file, the JSON pointer and what was expected.
class HudLookLoader {
public:
    static constexpr const char* kLookPath = "data/hud_look.json";
    static constexpr float kLongestFade = 5.0f;
    static constexpr float kFarthestOffset = 2000.0f;
    static constexpr int kMostTaskEntries = 6;

    static HudLook Load();
    static HudLook Read(const Zu::Data::ContentNode& root);
};
