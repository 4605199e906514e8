#pragma once
#include <filesystem>

#include "framework/scenes/LevelManager.h"

namespace Zu::Data {
class ContentNode;
}

namespace Zu::Managers {

// Reads the level manager's settings from its content file (JSON members
// named as the fields: "MainMenuScene", "levelType", "scenes", ...; scene
// references as their path strings). Fails with a ContentError on a missing
// or unknown member, a wrong type, an unknown level type, an empty scene
// path, or, for Scene levels, no level scenes or a loopStartIndex that
// leaves no level to loop over. The object templates of Prefab levels are
// not content; code authors them.
class LevelManagerLoader {
public:
    static constexpr const char* kFile = "data/level_manager.json";

    // From the assets folder.
    static void Load(LevelManager* into, const std::filesystem::path& relativePath = kFile);
    static void Read(const Zu::Data::ContentNode& root, LevelManager* into);
};

}  // namespace Zu::Managers
