#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
// Per thread, like the current world: worlds simulated on worker threads
// keep the default size whatever the window does.
thread_local int g_width = Screen::kDefaultWidth;
thread_local int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetResolution(int width, int height) {
    g_width = std::max(1, width);
    g_height = std::max(1, height);
}

}  // namespace Engine
