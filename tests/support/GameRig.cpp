/*
 * Boots the game inside the harness's world and drives it frame by frame. Construction loads the
 * content, then adjusts its language setting, registers the scenes and starts the game, in that
 * order. Taps are only queued here, so they take effect when a later frame runs. The waiting and
 * query methods read one shared trace, which is parsed as it is asked for.
 */
#include "tests/support/GameRig.h"

#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "board/GameClassesReferences.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "framework/content/AssetsFolder.h"

namespace TwirlTests {

namespace {

// The level card's fade and punch are over well within this.
constexpr double kLevelCardOpenSeconds = 1.0;

// Loads from `assets` (empty: the game's own), then goes back to the search.
std::shared_ptr<GameContent> LoadFrom(const std::filesystem::path& assets) {
    Zu::Data::AssetsFolder::SetPath(assets);
    // The destructor clears the path on return and also when loading throws, so one rig's folder
    // does not carry over to the next.
    struct Restore {
        ~Restore() { Zu::Data::AssetsFolder::SetPath({}); }
    } restore;
    return GameBoot::LoadContent();
}

}  // namespace

GameRig::GameRig(const std::filesystem::path& assets) : content_(LoadFrom(assets)) {
    content_->settingsManager.systemLanguages.clear();  // English, whatever the machine's locale
    GameBoot::RegisterScenes(harness_.world(), content_);
    GameBoot::Start(harness_.world());
}

GameRig::~GameRig() = default;

bool GameRig::RunUntilEvent(const std::string& name, int count, double maxSeconds) {
    const double end = harness_.world().clock().unscaledTime + maxSeconds;
    // Events already in the trace count too: if one was raised earlier and count is 1, this
    // returns true without running a frame.
    while (static_cast<int>(Events(name).size()) < count) {
        if (harness_.world().clock().unscaledTime >= end) return false;
        Step();
    }
    return true;
}

bool GameRig::Click(const std::string& name) {
    PlayerAction action;
    action.kind = PlayerAction::Kind::Click;
    action.name = name;
    const auto pixel = ScriptPlayer::PixelOf(action);
    if (!pixel) return false;
    harness_.world().input().QueuePointerDown(*pixel);
    harness_.world().input().QueuePointerUp(*pixel);
    return true;
}

bool GameRig::TapRotateButton(int index) {
    PlayerAction action;
    action.kind = PlayerAction::Kind::TapRotateButton;
    action.index = index;
    const auto pixel = ScriptPlayer::PixelOf(action);
    if (!pixel) return false;
    harness_.world().input().QueuePointerDown(*pixel);
    harness_.world().input().QueuePointerUp(*pixel);
    return true;
}

bool GameRig::PlayFromMainMenu() {
    if (!Click("LevelButton")) return false;
    // The first tap is only queued, so frames must run before the card's button can be looked up.
    RunFor(kLevelCardOpenSeconds);
    return Click("PlayButton");
}

// Returns parsed_ itself, which later calls extend: a held reference sees the new lines, but
// iterators into it may become invalid.
const std::vector<nlohmann::json>& GameRig::Trace() const {
    // The lines written since the last call are moved out and parsed.
    const std::string text = traceText_.str();
    traceText_.str("");
    std::size_t start = 0;
    // For "{}\n{}\n", end is 2 and then 5, while start moves from 0 to 3 to 6.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        parsed_.push_back(nlohmann::json::parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return parsed_;
}

std::vector<nlohmann::json> GameRig::Events(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : Trace())
        if (line.value("event", "") == name) found.push_back(line);
    return found;
}

std::vector<std::string> GameRig::Scenes() const {
    std::vector<std::string> names;
    // The harness gives out its world only through a non-const method, hence the cast; the scene
    // list is just read.
    const Engine::SceneManager& scenes = const_cast<Engine::Harness&>(harness_).world().scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i) names.push_back(scenes.GetSceneAt(i).name());
    return names;
}

Board* GameRig::CurrentBoard() const {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    return refs ? refs->Board : nullptr;
}

}  // namespace TwirlTests
