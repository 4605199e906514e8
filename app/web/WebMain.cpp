// The game in a browser page: the same boot as the desktop's main (content,
// scenes, start), with the player store in localStorage and the page's
// canvas, pointer and sound. index.html passes "--test" for ?test=1 and
// "--edit LevelN" for ?edit=LevelN (the level editor); the level editor's
// web worker loads this module with "--simulation-worker".
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/editor/LevelEditorSession.h"
#include "app/web/TestProbe.h"
#include "app/web/WebLevelEditor.h"
#include "app/web/WebHapticPlayer.h"
#include "authoring/GameBoot.h"
#include "engine/core/World.h"
#include "engine/platform/web/WebStore.h"
#include "engine/platform/web/browser/LocalStorage.h"
#include "engine/platform/web/browser/WebBackend.h"
#include "engine/platform/web/browser/WebFrameLoop.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"
#include "rules/HapticControllerZu.h"

namespace {

// Where the build packs assets/ in the page's file system.
constexpr const char* kAssets = "/assets";
constexpr const char* kCanvas = "#canvas";

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return true;
    return false;
}

// The value after the flag, or empty.
std::string FlagValue(int argc, char** argv, const char* flag) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return argv[i + 1];
    return {};
}

// ?edit=LevelN: the editor on that level, in a world of the in-memory store
// (playing from the editor is not progress) that speaks the player's
// language. The session lives for the page.
bool OpenEditor(Engine::World& world, std::shared_ptr<GameContent> content, const std::string& name) {
    const int level = LevelEditorSession::LevelNumber(*content, name);
    if (level == 0) {
        std::fprintf(stderr, "twirl: --edit %s: no level file levels/%s.json among the level manager's scenes\n",
                     name.c_str(), name.c_str());
        return false;
    }
    static Engine::LocalStorage storage;
    world.store().SetString(LevelEditorSession::kLanguageKey,
                            Engine::WebStore(std::make_unique<Engine::LocalStorage>())
                                .GetString(LevelEditorSession::kLanguageKey, ""));
    WebLevelEditor::UseKeptEdit(*content, level, storage);
    static LevelEditorSession session(world, std::move(content), level, 1);
    WebLevelEditor::Install(session, storage);
    session.Open();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Zu::Data::AssetsFolder::SetPath(kAssets);
    std::shared_ptr<GameContent> content;
    try {
        content = GameBoot::LoadContent();
    } catch (const Zu::Data::ContentError& e) {
        std::fprintf(stderr, "twirl: %s\n", e.what());
        return 2;
    }

    // The worker plays runs when asked (SimulationWorker); the module stays.
    if (HasFlag(argc, argv, "--simulation-worker")) return 0;

    // The page outlives main, so the world and backend are static.
    static Engine::World world(Engine::WorldOptions{});
    Zu::Utility::HapticControllerZu::SetPlayerFactory([] { return std::make_unique<WebHapticPlayer>(); });
    if (const std::string edit = FlagValue(argc, argv, "--edit"); !edit.empty()) {
        if (!OpenEditor(world, content, edit)) return 2;
    } else {
        world.SetStore(std::make_unique<Engine::WebStore>(std::make_unique<Engine::LocalStorage>()));
        GameBoot::RegisterScenes(world, content);
        GameBoot::Start(world);
    }

    static Engine::WebBackend backend(world, kCanvas);
    if (!backend.valid()) {
        std::fprintf(stderr, "twirl: cannot draw in this browser: %s\n", backend.error().c_str());
        return 1;
    }
    if (HasFlag(argc, argv, "--test")) TestProbe::Install(world, backend);
    Engine::RunWebFrameLoop(world, backend);
}
