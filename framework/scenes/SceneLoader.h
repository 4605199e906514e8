#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Zu::Utility {

// A stand-alone boot for games whose levels are whole scenes: when it first
// becomes active it loads sceneNames[Level mod count] ("Level" from the
// store, the first scene without one) in place of every loaded scene. The
// manager-scene flow does not use it.
class SceneLoader : public Engine::Behaviour {
public:
    // With no scene names it loads nothing.
    void Awake() override;

    std::vector<std::string> sceneNames;  // authored
};

}  // namespace Zu::Utility
