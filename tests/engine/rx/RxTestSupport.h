#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "engine/rx/Scheduler.h"

// A component that owns timers in the tests.
class Host : public Engine::Behaviour {};

// A headless world with one object and its Host, and a log that callbacks
// append to.
class RxWorld : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) world.Frame(dt);
    }
    std::function<void()> Note(char c) {
        return [this, c] { log += c; };
    }

    Engine::World world;
    Engine::GameObject* object = Engine::GameObject::Create("host");
    Host* host = object->AddComponent<Host>();
    std::string log;
};
