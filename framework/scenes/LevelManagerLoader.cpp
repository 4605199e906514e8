/*
 * Reads the level manager's settings from a JSON content file and checks them before use. Load
 * opens the file and passes its root to Read, which fills a temporary manager and copies the
 * fields over once everything has passed. Any failure ends the read before the copying starts.
 */
#include "framework/scenes/LevelManagerLoader.h"

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"

namespace Zu::Managers {

namespace {

// The spellings accepted for "levelType"; a new level type needs its entry here before a file can
// name it.
constexpr std::array<std::pair<std::string_view, LevelTypes>, 3> kLevelTypes{{
    {"None", LevelTypes::None},
    {"Scene", LevelTypes::Scene},
    {"Prefab", LevelTypes::Prefab},
}};

const std::string kScenePath = "expected a scene path";

Zu::Utility::SceneReference ScenePath(const Zu::Data::ContentNode& node) {
    std::string path = node.AsString();
    // An empty string is a valid JSON string, so it needs its own test. The level manager takes an
    // empty last-loaded path to mean that no scene is there to unload.
    if (path.empty()) node.Fail(kScenePath + ", not an empty string");
    return Zu::Utility::SceneReference(std::move(path));
}

// Not used by the game, so they may be left out or empty.
Zu::Utility::SceneReference UnusedScenePath(const Zu::Data::ContentNode& root, std::string_view member) {
    return root.Has(member) ? Zu::Utility::SceneReference(root.String(member)) : Zu::Utility::SceneReference();
}

}  // namespace

void LevelManagerLoader::Load(LevelManager* into, const std::filesystem::path& relativePath) {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(relativePath);
    Read(file.Root(), into);
}

void LevelManagerLoader::Read(const Zu::Data::ContentNode& root, LevelManager* into) {
    // A setting added below must be listed here too, or files that contain it are refused.
    root.ExpectOnlyMembers({"MainMenuScene", "levelType", "prefabLevelScene", "managerScene", "scenes",
                            "useManagerSceneLightingSettings", "isRandomAfterFinish", "loopStartIndex"});
    LevelManager read;
    read.MainMenuScene = ScenePath(root.Member("MainMenuScene", kScenePath));
    read.levelType = root.Enum("levelType", kLevelTypes);
    read.prefabLevelScene = UnusedScenePath(root, "prefabLevelScene");
    read.managerScene = UnusedScenePath(root, "managerScene");
    const Zu::Data::ContentNode scenes = root.Array("scenes");
    // The array's order matters: a scene's position is the level number that the play order and
    // replays refer to.
    for (std::size_t i = 0; i < scenes.Size(); ++i) read.scenes.push_back(ScenePath(scenes.At(i)));
    read.useManagerSceneLightingSettings = root.Bool("useManagerSceneLightingSettings");
    read.SetIsRandomAfterFinish(root.Bool("isRandomAfterFinish"));
    // Scene levels need at least one level after the ones played only once.
    const bool loops = read.levelType == LevelTypes::Scene;
    if (loops && read.scenes.empty()) scenes.Fail("expected at least one level scene");
    // With 5 scenes the start index may be 0 to 4, and 4 leaves one level to repeat. Other level
    // types do not play from scenes, so their index has no upper limit here. The empty case has
    // failed above, so the limit is not negative.
    const int loopMax = loops ? static_cast<int>(read.scenes.size()) - 1 : std::numeric_limits<int>::max();
    read.SetLoopStartIndex(root.Int("loopStartIndex", 0, loopMax));

    // Only now, so a failure leaves the asset as it was; templates and the
    // run's state stay.
    into->MainMenuScene = std::move(read.MainMenuScene);
    into->levelType = read.levelType;
    into->prefabLevelScene = std::move(read.prefabLevelScene);
    into->managerScene = std::move(read.managerScene);
    into->scenes = std::move(read.scenes);
    into->useManagerSceneLightingSettings = read.useManagerSceneLightingSettings;
    into->SetIsRandomAfterFinish(read.IsRandomAfterFinish());
    into->SetLoopStartIndex(read.LoopStartIndex());
}

}  // namespace Zu::Managers
