#pragma once
#include <glm/glm.hpp>

#include "engine/core/Template.h"

// How the rocket's bullet looks and how big its trigger is.
struct BulletLook {
    float radius = 0.3f;  // the trigger's
    glm::vec4 color{1.0f, 0.55f, 0.2f, 1.0f};  // the glow round the head
    glm::vec4 headColor{1.0f, 0.95f, 0.75f, 1.0f};
    // The streak of flame behind the head fades from the first colour to
    // the second, which it reaches fully transparent at its tip.
    glm::vec4 flameColor{1.0f, 0.85f, 0.30f, 1.0f};
    glm::vec4 flameTipColor{0.95f, 0.30f, 0.10f, 0.0f};
    float flameLength = 2.4f;  // world units behind the head's centre
};

// The rocket's pooled bullet: a hot head with a halo and a streak of flame
// trailing behind it along its flight (the bullet faces along +z), with a
// sphere trigger of look.radius that counts the board's node layer as its
// targets.
class BulletTemplate {
public:
    static Engine::Template Build(const BulletLook& look = BulletLook{});
};
