#pragma once
#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace Engine {

// The page's keys as the game's: a keydown event's `key` value (arrows,
// Enter, Space, Escape, Tab; Shift comes with the event) onto the same keys
// the desktop maps.
class WebKeyMap {
public:
    static std::optional<Key> KeyOf(std::string_view key);
};

}  // namespace Engine
