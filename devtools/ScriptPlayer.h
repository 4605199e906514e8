#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/PlayerAction.h"

namespace Engine {
class GameObject;
class World;
}

// Plays a script of timed player actions into a world, as taps a player
// would make: each due action queues a pointer press and release at its
// screen point (or a key press), which the next frame applies. The script is JSON lines, one
// action per line (blank lines and lines starting with '#' are skipped):
//
//   {"time": 3.0, "action": "TapRotateButton", "index": 0}
//   {"time": 4.5, "action": "TapNode", "row": 2, "column": 3}
//   {"time": 5.0, "action": "TapPixel", "x": 540, "y": 700}
//   {"time": 6.0, "action": "Click", "name": "PlayButton"}
//   {"time": 7.0, "action": "Key", "key": "Right"}
//   {"time": 7.5, "action": "Gamepad", "button": "A"}
//
// Times are seconds of unscaled time from the start and must not go down.
// An action whose target is not there (no board, no such button, no such
// element, off the screen) is skipped with a log line.
class ScriptPlayer {
public:
    // Null with *error ("line N: ...") when a line is not a valid action.
    static std::optional<std::vector<PlayerAction>> Parse(std::string_view text, std::string* error);

    explicit ScriptPlayer(std::vector<PlayerAction> actions) : actions(std::move(actions)) {}

    // Runs every action due by the world's unscaled time. Call once a frame,
    // before the frame.
    void Update(Engine::World& world);
    bool Finished() const { return next >= actions.size(); }
    // Seconds of the last action (0 for an empty script).
    double LastTime() const { return actions.empty() ? 0.0 : actions.back().time; }

    // Where an action taps; empty when its target is missing or off screen.
    static std::optional<glm::vec2> PixelOf(const PlayerAction& action);
    // Where a click on an interface element lands, the centre of its
    // rectangle; empty when it is missing (null), hidden or no rectangle.
    static std::optional<glm::vec2> CentreOf(const Engine::GameObject* element);

private:
    void Perform(Engine::World& world, const PlayerAction& action) const;

    std::vector<PlayerAction> actions;
    std::size_t next = 0;
};
