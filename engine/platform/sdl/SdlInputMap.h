#pragma once
#include <optional>

#include <SDL.h>

#include "engine/input/Key.h"

namespace Engine {

// SDL's keys and game controller input as the game's Keys. The left stick
// acts as the d-pad: pushed past kStickPress along an axis it presses that
// arrow once, and presses again only after coming back inside kStickRelease.
class SdlInputMap {
public:
    static constexpr Sint16 kStickPress = 20000;
    static constexpr Sint16 kStickRelease = 12000;

    static std::optional<Key> KeyOf(SDL_Keycode key);
    static std::optional<Key> ButtonOf(Uint8 button);
    // The arrow a stick movement presses, if any.
    std::optional<Key> StickMoved(Uint8 axis, Sint16 value);

private:
    // -1, 0 or +1 per stick axis (x, y) while pushed.
    int pushed_[2] = {0, 0};
};

}  // namespace Engine
