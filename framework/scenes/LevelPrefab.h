#pragma once
#include "framework/core/ZuMonoBehaviour.h"

namespace Zu::Managers::Scene {

// Marks a level's root object; the scene pass logs it as initialised.
class LevelPrefab : public Zu::Managers::Game::ZuMonoBehaviour {
public:
    // Logs "Initalized Level: " and the object's name.
    void OnSceneLoadComplete() override;
    // Holds nothing to release.
    void Dispose() {}
};

}  // namespace Zu::Managers::Scene
