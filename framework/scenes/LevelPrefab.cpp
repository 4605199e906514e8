/*
 * Writes one log line naming the level's object when its scene load completes.
 */
#include "framework/scenes/LevelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Zu::Managers::Scene {

void LevelPrefab::OnSceneLoadComplete() { Engine::Log::Write("Initalized Level: " + gameObject().name()); }

}  // namespace Zu::Managers::Scene
