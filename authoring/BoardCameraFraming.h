#pragma once

namespace Engine {
class Camera;
}

// Places a level's camera straight above the board, screen up along +z, far
// enough that the whole board shows on the current screen with room for
// the HUD: the board may take kWidthShare of the screen's width and
// kHeightShare of its height, whichever limit is reached first.
class BoardCameraFraming {
public:
    static constexpr float kFieldOfView = 50.0f;  // vertical, degrees
    static constexpr float kWidthShare = 0.92f;
    static constexpr float kHeightShare = 0.62f;

    // lines x columns nodes nodeDistance apart, laid out by the board's
    // layout builder (centre at (-d/2, 0, -d/2)); tileSize is a node's width.
    static void Frame(Engine::Camera& camera, int lines, int columns, float nodeDistance, float tileSize);
};
