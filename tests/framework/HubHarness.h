#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"

namespace TwirlTests {

// A handler object whose reaction the test supplies; it logs its name first.
class Listener {
public:
    Listener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}

    void Handle(Zu::Managers::Events::EventArgs* args) {
        log.push_back(name);
        lastArgs = args;
        if (react) react(args);
    }
    void Other(Zu::Managers::Events::EventArgs*) { log.push_back(name + " other"); }

    Zu::Managers::Events::EventHandler handler() { return {this, &Listener::Handle}; }

    std::vector<std::string>& log;
    std::string name;
    std::function<void(Zu::Managers::Events::EventArgs*)> react;
    Zu::Managers::Events::EventArgs* lastArgs = nullptr;
};

// A headless world with a hub whose references a test sets before it wakes.
class HubTest : public ::testing::Test {
protected:
    using Author = std::function<void(Zu::Managers::MainManager&)>;

    // Builds the hub object; its Awake (and so Initialize) runs at the end.
    void Boot(const Author& author = {}) {
        world.BeginConstruction();
        hub = Engine::GameObject::Create("Managers")->AddComponent<Zu::Managers::MainManager>();
        if (author) author(*hub);
        world.EndConstruction();
    }

    Zu::Managers::Events::EventManager& Bus() { return *hub->EventManager(); }
    Engine::PlayerStore& Store() { return world.store(); }

    Engine::World world;
    Zu::Managers::MainManager* hub = nullptr;
};

}  // namespace TwirlTests
