#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"

namespace Zu::Managers::Scene {

// Resets the game to the manager scene from a start in "EmptyScene". When it
// first becomes active it unloads every loaded scene but "EmptyScene" and
// "ManagerScene", one at a time; loads "ManagerScene" if it was not there;
// makes sure the hub has initialised; and unloads "EmptyScene".
//
// The hub initialises itself when the manager scene creates it, so it is
// only initialised here if it has not done so yet (it has no bus then). A
// second run would replace the bus and lose the managers' first
// registrations.
class SceneUnloader : public Engine::Behaviour {
public:
    void Awake() override;

private:
    // Once per frame: waits for the scene operation under way, then goes on.
    void Step();
    void Finish();

    Engine::Subscription routine;
    std::shared_ptr<Engine::AsyncOperation> waiting;
    std::size_t position = 0;
    bool managerScenePresent = false;
    bool loadingManagerScene = false;
};

}  // namespace Zu::Managers::Scene
