/*
 * Translates SDL key codes, controller buttons and left stick movement into the game's Key values,
 * with nullopt for input that has no Key. Keys and buttons are plain lookups without state. The
 * stick keeps a latch per axis in pushed_, so a run of axis events becomes single presses.
 */
#include "engine/platform/sdl/SdlInputMap.h"

#include <cstdlib>

namespace Engine {

std::optional<Key> SdlInputMap::KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

std::optional<Key> SdlInputMap::ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_A: return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B: return Key::Back;
        case SDL_CONTROLLER_BUTTON_START: return Key::Start;
        default: return std::nullopt;
    }
}

std::optional<Key> SdlInputMap::StickMoved(Uint8 axis, Sint16 value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
    int& pushed = pushed_[axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
    // The release test comes before the press test, and values between the two limits change
    // nothing: 21000 presses, 15000 keeps the latch, 11000 clears it, and 21000 then presses
    // again.
    if (std::abs(value) < kStickRelease) pushed = 0;
    if (pushed != 0 || std::abs(value) < kStickPress) return std::nullopt;
    pushed = value > 0 ? 1 : -1;
    // SDL's stick y grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return pushed > 0 ? Key::Right : Key::Left;
    return pushed > 0 ? Key::Down : Key::Up;
}

}  // namespace Engine
