// The game in a browser page: the same boot as the desktop's main (content,
// scenes, start), with the player store in localStorage and the page's
// canvas, pointer and sound. index.html passes "--test" for ?test=1.
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/web/TestProbe.h"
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

    // The page outlives main, so the world and backend are static.
    static Engine::World world(Engine::WorldOptions{});
    world.SetStore(std::make_unique<Engine::WebStore>(std::make_unique<Engine::LocalStorage>()));
    Zu::Utility::HapticControllerZu::SetPlayerFactory([] { return std::make_unique<WebHapticPlayer>(); });
    GameBoot::RegisterScenes(world, content);
    GameBoot::Start(world);

    static Engine::WebBackend backend(world, kCanvas);
    if (!backend.valid()) {
        std::fprintf(stderr, "twirl: cannot draw in this browser: %s\n", backend.error().c_str());
        return 1;
    }
    if (HasFlag(argc, argv, "--test")) TestProbe::Install(world, backend);
    Engine::RunWebFrameLoop(world, backend);
}
