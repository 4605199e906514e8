#pragma once

namespace Engine {

// The size of the screen (the window's drawable area) in pixels. The desktop
// backend sets it from the window; headless runs and tests keep the default
// portrait phone size or set their own.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);
};

}  // namespace Engine
