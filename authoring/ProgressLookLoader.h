#pragma once
#include "authoring/ProgressLook.h"

namespace Zu::Data {
class ContentNode;
}

// Reads assets/data/progress_look.json:
//
//   { "colors": { "movesWarning": [0.93, 0.26, 0.30, 1.0], ... },
//     "warningMoves": 5, "hintDelay": 5.0, "skipSpeed": 4.0 }
//
// Every member of ProgressLook is given, under its name in the code. Colours
// are RGBA from 0 to 1; warningMoves 0 to 99; hintDelay 0.5 to 60 seconds;
// skipSpeed 1 to 10. Anything else throws Zu::Data::ContentError naming the
// file, the JSON pointer and what was expected.
class ProgressLookLoader {
public:
    static constexpr const char* kLookPath = "data/progress_look.json";

    static ProgressLook Load();
    static ProgressLook Read(const Zu::Data::ContentNode& root);
};
