#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

// A headless world stepped in frames of 1/64 s, a power of two, so that
// tween times and values come out exact.
class TweenWorld : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Runs until `seconds` of game time have passed since the start.
    void RunTo(double seconds) {
        while (world.clock().unscaledTime + 1e-9 < seconds) world.Frame(kFrame);
    }
    std::size_t Active() { return world.tweens().ActiveCount(); }

    Engine::World world;
    Engine::GameObject* object = Engine::GameObject::Create("tweened");
    Engine::Transform& transform = object->transform();
};
