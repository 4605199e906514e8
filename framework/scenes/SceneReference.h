#pragma once
#include <string>
#include <utility>

namespace Zu::Utility {

// An authored reference to a scene by its path in the build; scenes are
// loaded and looked up by this path.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string scenePath) : scenePath(std::move(scenePath)) {}

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    operator const std::string&() const { return scenePath; }  // NOLINT: reads as its path on purpose

private:
    std::string scenePath;
};

}  // namespace Zu::Utility
