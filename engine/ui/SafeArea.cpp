/*
 * Holds one process-wide optional rectangle; while it is empty, each call reads the screen's size
 * afresh, so a resize shows at once.
 */
#include "engine/ui/SafeArea.h"

#include <optional>

#include "engine/render/Screen.h"

namespace Engine::UI {

namespace {
std::optional<Rect> g_safeArea;
}

Rect SafeArea::rect() {
    if (g_safeArea) return *g_safeArea;
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void SafeArea::Set(const Rect& rect) { g_safeArea = rect; }

void SafeArea::Reset() { g_safeArea.reset(); }

}  // namespace Engine::UI
