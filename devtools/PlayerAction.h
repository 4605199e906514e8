#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/input/Key.h"

// One timed action of a play script: at `time` seconds of unscaled time
// after the start of the run, tap a rotate button of the current board (by
// its index in the board's button list), a node (by row and column), a
// screen pixel (origin bottom left) or the interface element of that object
// name (at its centre); or press a key or a gamepad button (as the key it
// stands for).
struct PlayerAction {
    enum class Kind { TapRotateButton, TapNode, TapPixel, Click, Key };

    double time = 0.0;
    Kind kind = Kind::TapPixel;
    int index = 0;
    int row = 0;
    int column = 0;
    glm::vec2 pixel{0.0f};
    std::string name;
    Engine::Key key = Engine::Key::Enter;
    bool shift = false;
    int line = 0;  // of the script, for messages
};
