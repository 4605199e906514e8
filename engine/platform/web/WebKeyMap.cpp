/*
 * Matches a browser key name exactly, case included, against a fixed list and gives its Key, or
 * nullopt for a name outside the list.
 */
#include "engine/platform/web/WebKeyMap.h"

namespace Engine {

std::optional<Key> WebKeyMap::KeyOf(std::string_view key) {
    if (key == "ArrowLeft") return Key::Left;
    if (key == "ArrowRight") return Key::Right;
    if (key == "ArrowUp") return Key::Up;
    if (key == "ArrowDown") return Key::Down;
    if (key == "Enter") return Key::Enter;
    if (key == " ") return Key::Space;
    if (key == "Escape") return Key::Escape;
    if (key == "Tab") return Key::Tab;
    return std::nullopt;
}

}  // namespace Engine
