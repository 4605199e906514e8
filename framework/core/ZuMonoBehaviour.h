#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Zu::Managers::Game {

// A component that the game manager calls once a scene has loaded, in
// ascending priorityLevel across all loaded scenes (the manager scene's too,
// at every pass). The order of equal priorities is not defined.
class ZuMonoBehaviour : public Engine::Behaviour {
public:
    virtual void OnSceneLoadComplete() = 0;

    // The pass: collects every ZuMonoBehaviour, inactive ones included, sorts
    // them and calls each. With logging on, each call is preceded by the line
    // "Initializing :... <object name>-Priority:<priority>".
    static void Initialize();
    static void setLog(bool logOn);

    int priorityLevel = 0;  // authored; lower goes first

    // The components found by the last pass.
    static inline thread_local std::vector<Engine::Ref<ZuMonoBehaviour>> SceneMonos;
    static inline bool LoggingOn = false;
};

}  // namespace Zu::Managers::Game
