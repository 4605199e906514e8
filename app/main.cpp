#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/editor/LevelEditorSession.h"
#include "authoring/DebuggerOverlayBuilder.h"
#include "authoring/GameBoot.h"
#include "devtools/EventTracer.h"
#include "devtools/EventTypeNames.h"
#include "devtools/ScriptPlayer.h"
#include "devtools/ScriptedBackend.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/sdl/ScreenshotBackend.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Screen.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/SqliteStoreOpening.h"
#include "engine/store/StoreLocation.h"
#include "engine/ui/FontLoader.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"

namespace {

std::filesystem::path StorePath(const CommandLine& line) {
    return line.dataDir.empty() ? Engine::StoreLocation::Default() : Engine::StoreLocation::InDataDir(line.dataDir);
}

// Null with a message on stderr when there is no data folder.
std::unique_ptr<Engine::SqliteStoreOpening> BeginOpeningStore(const CommandLine& line) {
    const auto path = StorePath(line);
    if (path.empty()) {
        std::fprintf(stderr, "twirl: no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir\n");
        return nullptr;
    }
    return std::make_unique<Engine::SqliteStoreOpening>(path);
}

// False with a message on stderr when the store could not be opened.
bool TakeStore(Engine::SqliteStoreOpening& opening, Engine::World& world) {
    std::string error;
    auto store = opening.Take(&error);
    if (!store) {
        std::fprintf(stderr, "twirl: cannot open the player store: %s\n", error.c_str());
        return false;
    }
    world.SetStore(std::move(store));
    return true;
}

// The interface's fonts, read and measured beside the window's opening
// instead of inside the first frame; the future waits for them when it goes.
// A font that cannot be loaded fails again, with its message, where the game
// first uses it.
std::future<void> LoadFontsAhead() {
    return std::async(std::launch::async, [] {
        try {
            Engine::UI::FontLoader::Bold();  // with the regular face it falls back on
        } catch (const std::exception&) {
        }
    });
}

// Null with a message on stderr when the script cannot be read or parsed.
std::unique_ptr<ScriptPlayer> LoadScript(const std::string& path) {
    std::string text;
    std::string error;
    if (!Engine::FileSystem::ReadText(path, &text, &error)) {
        std::fprintf(stderr, "twirl: cannot read the script %s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    auto actions = ScriptPlayer::Parse(text, &error);
    if (!actions) {
        std::fprintf(stderr, "twirl: script %s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    return std::make_unique<ScriptPlayer>(std::move(*actions));
}

constexpr int kMinWindowSide = 200;
constexpr int kMaxWindowSide = 16384;

// The window opens at the size it had when the game last closed, unless
// --size asks for another.
constexpr const char* kWindowWidthKey = "WindowWidth";
constexpr const char* kWindowHeightKey = "WindowHeight";

void RememberedWindowSize(Engine::PlayerStore& store, Engine::SdlWindowSettings& settings) {
    if (!store.HasKey(kWindowWidthKey) || !store.HasKey(kWindowHeightKey)) return;
    settings.width = std::clamp(store.GetInt(kWindowWidthKey, settings.width), kMinWindowSide, kMaxWindowSide);
    settings.height = std::clamp(store.GetInt(kWindowHeightKey, settings.height), kMinWindowSide, kMaxWindowSide);
}

void RememberWindowSize(Engine::PlayerStore& store, const Engine::SdlBackend& window) {
    const glm::ivec2 size = window.windowedSize();
    store.SetInt(kWindowWidthKey, size.x);
    store.SetInt(kWindowHeightKey, size.y);
}

// Closing the sound device takes SDL two of its buffers' time (it lets them
// play out): the window closes and its size is saved meanwhile, so the game
// leaves the screen at once. Returns once all of it is done.
void CloseWhileSoundStops(Engine::SdlBackend& window, std::unique_ptr<Engine::AudioBackend>& audio,
                          Engine::PlayerStore& store) {
    const std::future<void> sound = std::async(std::launch::async, [&audio] { audio.reset(); });
    window.CloseWindow();
    RememberWindowSize(store, window);
}

// Runs on a fixed clock, so the picture shows the same moment on any machine.
// A script plays in it as in any other run.
int RunForScreenshot(Engine::World& world, Engine::SdlBackend& window, Engine::RunLimits limits,
                     const std::string& path, ScriptPlayer* script, const EventTracer* tracer) {
    Engine::ScreenshotBackend shot(window);
    ScriptedBackend backend(shot, script, tracer);
    Engine::RunFrameLoop(world, backend, limits);
    if (!shot.Save(path)) {
        std::fprintf(stderr, "twirl: cannot write the screenshot %s\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse(argc, argv, &error);
    if (!line) {
        std::fprintf(stderr, "twirl: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }

    if (!line->assetsDir.empty()) Zu::Data::AssetsFolder::SetPath(line->assetsDir);

    // All content first: a broken file stops the game before the store is touched.
    std::shared_ptr<GameContent> content;
    try {
        content = GameBoot::LoadContent();
    } catch (const Zu::Data::ContentError& e) {
        std::fprintf(stderr, "twirl: %s\n", e.what());
        return 2;
    }
    const std::future<void> fonts = LoadFontsAhead();

    std::unique_ptr<ScriptPlayer> script;
    if (!line->script.empty() && !(script = LoadScript(line->script))) return 2;
    std::ofstream traceFile;
    if (!line->trace.empty()) {
        traceFile.open(line->trace, std::ios::out | std::ios::trunc);
        if (!traceFile) {
            std::fprintf(stderr, "twirl: cannot write the trace %s\n", line->trace.c_str());
            return 1;
        }
    }
    // Before the world, so it sees everything the run logs and raises.
    EventTracer tracer(line->trace.empty() ? nullptr : &traceFile);
    if (const auto stop = EventTypeNames::Parse(line->untilEvent)) tracer.StopOn(*stop);

    const int editLevel = line->edit.empty() ? 0 : LevelEditorSession::LevelNumber(*content, line->edit);
    if (!line->edit.empty() && editLevel == 0) {
        std::fprintf(stderr, "twirl: --edit %s: no level file levels/%s.json among the level manager's scenes\n",
                     line->edit.c_str(), line->edit.c_str());
        return 2;
    }
    Engine::World world(Engine::WorldOptions{line->seed});
    std::unique_ptr<LevelEditorSession> editor;
    if (editLevel) {
        // The editor's play is no progress: the world keeps its in-memory store.
        editor = std::make_unique<LevelEditorSession>(world, content, editLevel, line->seed);
        editor->Open();
    } else {
        GameBoot::RegisterScenes(world, content);
        GameBoot::Start(world);
    }
    if (line->debugger) DebuggerOverlayBuilder::Install(world);
    // The player store, before the first frame. Unless the window opens at
    // the size the store remembers, it opens while the window does: making a
    // new store takes a while.
    const bool sizeFromStore = line->width == 0 && line->screenshot.empty();
    const bool storeFirst =
        !editLevel && (line->headless || (sizeFromStore && std::filesystem::exists(StorePath(*line))));
    std::unique_ptr<Engine::SqliteStoreOpening> storeOpening;
    if (!editLevel && !(storeOpening = BeginOpeningStore(*line))) return 1;
    if (storeFirst && !TakeStore(*storeOpening, world)) return 1;

    const Engine::RunLimits limits{line->frames, line->seconds};
    if (line->headless) {
        if (line->width > 0) Engine::Screen::SetResolution(line->width, line->height);
        Engine::HeadlessBackend headless;
        ScriptedBackend backend(headless, script.get(), &tracer);
        Engine::RunFrameLoop(world, backend, limits);
        return 0;
    }
    Engine::SdlWindowSettings settings;
    settings.hidden = settings.offscreen = !line->screenshot.empty();
    settings.firstColor = GameBoot::WindowColor(*content);
    if (line->width > 0) {
        settings.width = line->width;
        settings.height = line->height;
    } else if (storeFirst) {
        RememberedWindowSize(world.store(), settings);
    }
    Engine::SdlBackend window(settings);
    if (!window.valid()) {
        std::fprintf(stderr, "twirl: cannot open the game window: %s\n(--headless runs without one)\n",
                     window.error().c_str());
        return 1;
    }
    if (!editLevel && !storeFirst && !TakeStore(*storeOpening, world)) return 1;
    // Declared after the world so the device stops before the mixer goes.
    auto audio = Engine::AudioBackend::OpenDevice(world.audio());
    if (!line->screenshot.empty()) return RunForScreenshot(world, window, limits, line->screenshot, script.get(), &tracer);
    ScriptedBackend backend(window, script.get(), &tracer);
    Engine::RunFrameLoop(world, backend, limits);
    CloseWhileSoundStops(window, audio, world.store());
    return 0;
}
