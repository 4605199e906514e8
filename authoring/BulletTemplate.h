#pragma once
#include <glm/glm.hpp>

#include "engine/core/Template.h"

// How the rocket's bullet looks and how big its trigger is.
struct BulletLook {
    float radius = 0.3f;
    glm::vec4 color{1.0f, 0.55f, 0.2f, 1.0f};
};

// The rocket's pooled bullet: a small glowing ball with a sphere trigger
// that counts the board's node layer as its targets.
class BulletTemplate {
public:
    static Engine::Template Build(const BulletLook& look = BulletLook{});
};
