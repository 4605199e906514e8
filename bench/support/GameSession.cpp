/*
 * Boots the game into a world of its own and steps it in fixed frames, while an observer on the
 * event bus counts raises. Construction loads the content, prepares the store, attaches the
 * counters and only then starts the game. Taps are queued as pointer input and take effect in the
 * frames run afterwards. The waiting calls step until a count or a time limit is reached.
 */
#include "bench/support/GameSession.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "board/GameClassesReferences.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/SqliteStore.h"
#include "framework/content/AssetsFolder.h"
#include "framework/events/EventManager.h"

using Zu::Managers::Events::EventManager;
using Zu::Managers::Events::EventTypes;

namespace {

// The assets path is global, so it is set for this load only; the guard clears it on each way out,
// an exception included.
std::shared_ptr<GameContent> LoadContent(const std::filesystem::path& assets, int endlessCount) {
    Zu::Data::AssetsFolder::SetPath(assets);
    struct BackToTheSearch {
        ~BackToTheSearch() { Zu::Data::AssetsFolder::SetPath({}); }
    } back;
    auto content = GameBoot::LoadContent();
    if (endlessCount <= 0) return content;
    for (LevelFile& level : content->levels) {
        // Changes the loaded levels in memory, move count and task targets alike, so neither
        // running out of moves nor finishing a task ends the level early.
        level.Data->MoveCount = endlessCount;
        for (TaskInfos& task : level.Data->TaskInfos) task.TargetCount = endlessCount;
    }
    return content;
}

// The index of the first level with a side x side board; `fallback` if none.
int FirstLevelOfSide(const GameContent& content, int side, int fallback) {
    for (std::size_t i = 0; i < content.levels.size(); ++i)
        if (content.levels[i].LineMaxCount == side && content.levels[i].ColumnMaxCount == side)
            return static_cast<int>(i);
    return fallback;
}

// A script line for a tap queued now. The script player runs a line before
// the first frame whose unscaled time has reached the line's time; half a
// frame early keeps that the same frame whatever the rounding of the time.
std::string ScriptLine(const PlayerAction& action, double now) {
    nlohmann::json line;
    // A tap at 2.0 s is written as about 1.9917, between the frames at 1.9833 and 2.0. The lower
    // bound keeps a tap at time 0 from going negative.
    line["time"] = std::max(0.0, now - 0.5 * GameSession::kFrameTime);
    if (action.kind == PlayerAction::Kind::Click) {
        line["action"] = "Click";
        line["name"] = action.name;
    } else if (action.kind == PlayerAction::Kind::TapNode) {
        line["action"] = "TapNode";
        line["row"] = action.row;
        line["column"] = action.column;
    } else {
        line["action"] = "TapRotateButton";
        line["index"] = action.index;
    }
    return line.dump() + "\n";
}

}  // namespace

// Swaps in a sink that drops each line and keeps the old one, which the destructor puts back.
GameSession::LogSilence::LogSilence() : previous(Engine::Log::SetSink([](std::string_view) {})) {}

GameSession::LogSilence::~LogSilence() { Engine::Log::SetSink(std::move(previous)); }

GameSession::GameSession(const Options& options)
    : content_(LoadContent(options.assets, options.endlessCount)),
      world_(Engine::WorldOptions{options.seed}),
      recordScript_(options.recordScript) {
    // The store has to be in place before the level and coins are written below, as they go to
    // whichever store the world holds then.
    if (!options.storeFile.empty()) {
        std::string error;
        std::unique_ptr<Engine::SqliteStore> store = Engine::SqliteStore::Open(options.storeFile, &error);
        if (!store) throw std::runtime_error(error);
        world_.SetStore(std::move(store));
    }
    // Attached before the game starts, so raises during boot are counted too.
    EventManager::SetRaiseObserver(
        [this](EventTypes type, Zu::Managers::Events::EventArgs*) { Count(type); });
    const int level = options.boardSide > 0 ? FirstLevelOfSide(*content_, options.boardSide, options.level)
                                            : options.level;
    // Zero writes nothing, so a store file that already holds a level or coins keeps its values.
    if (level > 0) world_.store().SetInt("Level", level);
    if (options.coins > 0) world_.store().SetInt("Currency0", options.coins);
    world_.scenes().AddSceneLoadedListener([this](Engine::Scene&, Engine::LoadSceneMode) { ++sceneLoads_; });
    GameBoot::RegisterScenes(world_, content_);
    GameBoot::Start(world_);
}

// The observer holds a pointer to this session. Clearing it in the destructor's body, before the
// members go, keeps raises during the world's teardown from reaching it.
GameSession::~GameSession() { EventManager::SetRaiseObserver({}); }

void GameSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Frame(kFrameTime);
}

void GameSession::RunFor(double seconds) { world_.RunFor(seconds, kFrameTime); }

// Returns true without running a frame if the count was already reached. The limit uses unscaled
// time, so a changed time scale does not stretch it; 30 s is about 1800 frames.
bool GameSession::RunUntilRaised(EventTypes type, std::uint64_t count, double maxSeconds) {
    const double end = world_.clock().unscaledTime + maxSeconds;
    while (Raised(type) < count) {
        if (world_.clock().unscaledTime >= end) return false;
        Step();
    }
    return true;
}

bool GameSession::Tap(const PlayerAction& action) {
    // The position is looked up at the moment of the call, so the target must already be on
    // screen. A failed lookup queues nothing and records nothing.
    const auto pixel = ScriptPlayer::PixelOf(action);
    if (!pixel) return false;
    world_.input().QueuePointerDown(*pixel);
    world_.input().QueuePointerUp(*pixel);
    if (recordScript_) script_ += ScriptLine(action, world_.clock().unscaledTime);
    return true;
}

bool GameSession::Click(const std::string& name) {
    PlayerAction action;
    action.kind = PlayerAction::Kind::Click;
    action.name = name;
    return Tap(action);
}

bool GameSession::TapRotateButton(int index) {
    PlayerAction action;
    action.kind = PlayerAction::Kind::TapRotateButton;
    action.index = index;
    return Tap(action);
}

bool GameSession::TapNode(int row, int column) {
    PlayerAction action;
    action.kind = PlayerAction::Kind::TapNode;
    action.row = row;
    action.column = column;
    return Tap(action);
}

Board* GameSession::CurrentBoard() const {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    return refs ? refs->Board : nullptr;
}
