#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {
class Camera;
}

// Keeps a level's camera straight above the board, screen up along +z, so
// that the whole board shows between the level HUD's bands: the board may
// take kWidthShare of the screen's width and the height left between the
// HUD's top band (coins, moves and tasks) and its bottom band (the skill
// tray), and stands in the middle of that gap.
//
// The camera keeps a fixed horizontal field of view (a HorizontalCamera
// beside it turns that into the vertical one for the screen's shape). The
// HUD's canvas expands: it scales by the smaller of width / 1080 and
// height / 1920, so on screens taller than 9:16 its bands take a share of
// the height that grows with the width, and on wider ones (landscape
// windows) a fixed share, with the room to the sides left to the
// background. On tall screens the width is the limit: every such shape puts
// the camera at the same height and the board fills the same share of the
// width. On squarer and wide screens the gap between the bands is the limit.
//
// The camera is placed when framed, and again in any frame whose aspect
// differs from the one it was placed for (a resized window).
class BoardCameraFraming : public Engine::Behaviour {
public:
    static constexpr float kFieldOfView = 30.0f;  // horizontal, degrees
    static constexpr float kWidthShare = 0.92f;
    // The HUD's bands and the width of its canvas, in canvas units, with a
    // little air beyond the HUD's own panels.
    static constexpr float kHudTop = 440.0f;
    static constexpr float kHudBottom = 360.0f;
    static constexpr float kHudCanvasWidth = 1080.0f;
    static constexpr float kHudCanvasHeight = 1920.0f;

    // Where the camera stands: height above the board, and how far towards
    // +z of the board's centre (which puts the board lower on the screen).
    struct Placement {
        float height = 0.0f;
        float forward = 0.0f;
    };

    // Adds the horizontal fit and the framing beside camera and places it at
    // once. lines x columns nodes nodeDistance apart, laid out by the
    // board's layout builder (centre at (-d/2, 0, -d/2)); tileSize is a
    // node's width.
    static BoardCameraFraming* Frame(Engine::Camera& camera, int lines, int columns, float nodeDistance,
                                     float tileSize);
    // The placement for a width x depth board on a screen of that aspect
    // (width over height).
    static Placement Fit(float width, float depth, float aspect);

    void LateUpdate() override;

private:
    void Place(Engine::Camera& camera);

    // The board: its outer tile edges' extent and its centre.
    float width = 0.0f;
    float depth = 0.0f;
    glm::vec3 centre{0.0f};
    float placedAspect = 0.0f;
};
