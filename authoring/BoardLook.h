#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/tween/AnimationCurve.h"

// The tuning values of the board's templates: sizes, colours, health and
// effects. These defaults are what a new look starts with; content data
// overrides them.
struct BoardLook {
    struct NodeLook {
        float tileSize = 2.3f;
        float tileHeight = 0.25f;
        float tileCornerRadius = 0.3f;
        glm::vec4 tileColor{0.98f, 0.96f, 0.94f, 1.0f};
        float colliderHeight = 1.0f;
    };
    struct RotateButtonLook {
        float height = 0.9f;  // above the board, over the candies
        float ringRadius = 0.5f;
        float ringTube = 0.09f;
        // An open button is a dark disc in a white ring with white arrows;
        // a closed one leaves only a small dim socket between the tiles.
        glm::vec4 faceColor{0.22f, 0.12f, 0.45f, 1.0f};
        glm::vec4 ringColor{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 arrowColor{1.0f, 1.0f, 1.0f, 1.0f};
        float socketRadius = 0.2f;
        glm::vec4 socketColor{0.62f, 0.56f, 0.78f, 1.0f};
        float colliderRadius = 0.7f;
    };
    struct CandyLook {
        float size = 1.6f;
        float depth = 0.55f;
        // Red, yellow, blue, turquoise, green, orange, purple.
        std::array<glm::vec4, 7> palette{{
            {0.92f, 0.22f, 0.25f, 1.0f},
            {0.98f, 0.82f, 0.20f, 1.0f},
            {0.20f, 0.45f, 0.95f, 1.0f},
            {0.20f, 0.82f, 0.78f, 1.0f},
            {0.35f, 0.80f, 0.30f, 1.0f},
            {1.00f, 0.45f, 0.05f, 1.0f},
            {0.62f, 0.30f, 0.85f, 1.0f},
        }};
        // Ease of the arrival and the fall.
        Engine::AnimationCurve arrivalCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        glm::vec3 fxOffset{0.0f, 0.5f, 0.0f};
        float fxScale = 1.0f;
    };
    struct SpecialCandyLook {
        glm::vec4 bombColor{0.16f, 0.16f, 0.22f, 1.0f};
        glm::vec4 fuseColor{0.98f, 0.75f, 0.30f, 1.0f};
        // Dark bodies set both specials apart from the bright candies and the white tiles.
        glm::vec4 rocketColor{0.20f, 0.24f, 0.42f, 1.0f};
        glm::vec4 rocketTipColor{0.95f, 0.22f, 0.20f, 1.0f};
        glm::vec4 rocketFlameColor{1.0f, 0.72f, 0.12f, 1.0f};
        float colliderRadius = 0.9f;
    };
    struct SpecialTaskLook {
        glm::vec4 boxColor{0.72f, 0.52f, 0.32f, 1.0f};
        glm::vec4 crateColor{0.52f, 0.36f, 0.22f, 1.0f};
        glm::vec4 ribbonColor{0.90f, 0.20f, 0.30f, 1.0f};
        glm::vec4 balloonColor{0.95f, 0.40f, 0.62f, 1.0f};
        glm::vec4 plateColor{0.60f, 0.78f, 0.96f, 1.0f};
        glm::vec4 crackColor{0.30f, 0.30f, 0.35f, 1.0f};
        int boxOneHealth = 1;
        int boxDoubleHealth = 2;
        int balloonHealth = 1;
        int plateHealth = 2;
    };
    struct EffectLook {
        int nodeBurst = 24;
        float nodeLifetime = 0.5f;
        float nodeSpeed = 10.0f;
        float nodeSize = 1.0f;
        glm::vec4 nodeColor{1.0f, 1.0f, 1.0f, 1.0f};
        int bombBurst = 60;
        float bombLifetime = 0.7f;
        float bombSpeed = 13.0f;
        float bombSize = 1.2f;
        glm::vec4 bombColor{1.0f, 0.55f, 0.12f, 1.0f};
        // The bomb's dark smoke, drawn under its fire.
        glm::vec4 smokeColor{0.25f, 0.2f, 0.3f, 0.7f};
    };

    NodeLook node;
    RotateButtonLook rotateButton;
    CandyLook candy;
    SpecialCandyLook special;
    SpecialTaskLook specialTask;
    EffectLook effect;
};
