#pragma once
#include "engine/ui/Rect.h"

namespace Engine::UI {

// The part of the screen clear of notches and rounded corners, in screen
// pixels with the origin at the bottom left. The whole screen (following
// its size) until a backend or a test sets one; Reset goes back to that.
class SafeArea {
public:
    static Rect rect();
    static void Set(const Rect& rect);
    static void Reset();
};

}  // namespace Engine::UI
