#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/events/EventTypes.h"

struct GameContent;
struct PlayerAction;
class Board;

// The real game, headless, inside the benchmark: the game's content loaded
// through GameBoot, every scene registered, "ManagerScene" booted into a
// world with the in-memory store and a seeded random generator, frames of
// 1/60 s. Raises on the bus are counted by kind; nothing is traced and log
// lines are dropped, since writing either would allocate in every frame it
// happens and hide the game's own allocations.
class GameSession {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    struct Options {
        std::uint64_t seed = 20240601;
        // The stored level index the run starts from (0: the first level)...
        int level = 0;
        // ... or, when set, the first level whose board has this many rows
        // and columns.
        int boardSide = 0;
        // A level that never ends: every level gets this many moves and
        // its tasks need this many objects. 0 keeps the authored numbers.
        int endlessCount = 0;
        // Keep every tap as a line of a play script (see Script()).
        bool recordScript = false;
        // Coins in the store at the start, to buy skills with.
        int coins = 0;
        // When set, the game's own SQLite store in this file (made if
        // missing) instead of the in-memory one.
        std::filesystem::path storeFile;
        // When set, the content comes from this assets folder instead of
        // the game's own.
        std::filesystem::path assets;
    };

    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine::World& world() { return world_; }
    GameContent& content() { return *content_; }

    void Step(int frames = 1);
    void RunFor(double seconds);
    // Runs frames until `type` has been raised `count` times since the
    // start (at most maxSeconds); false if it was not.
    bool RunUntilRaised(Zu::Managers::Events::EventTypes type, std::uint64_t count = 1, double maxSeconds = 30.0);
    std::uint64_t Raised(Zu::Managers::Events::EventTypes type) const {
        return raised_[static_cast<std::size_t>(type)];
    }

    // Taps the centre of the named interface element, or the rotate button
    // at `index` of the current board, in the next frame; false when it is
    // not on screen.
    bool Click(const std::string& name);
    bool TapRotateButton(int index);
    // Taps the node at row and column of the current board (row 0 at the bottom).
    bool TapNode(int row, int column);
    // The current level's board, or null.
    Board* CurrentBoard() const;
    // Scene loads completed since the start.
    std::uint64_t SceneLoads() const { return sceneLoads_; }

    // The taps so far as a `twirl --script` file: the same seed and a fresh
    // store play the same run in the game's own process.
    const std::string& Script() const { return script_; }

private:
    void Count(Zu::Managers::Events::EventTypes type) { ++raised_[static_cast<std::size_t>(type)]; }
    bool Tap(const PlayerAction& action);

    // Drops log lines while it lives; first, so it outlives the world's teardown.
    struct LogSilence {
        LogSilence();
        ~LogSilence();
        Engine::Log::Sink previous;
    };

    LogSilence silence_;
    std::shared_ptr<GameContent> content_;
    Engine::World world_;
    std::array<std::uint64_t, Zu::Managers::Events::kEventTypeCount> raised_{};
    bool recordScript_;
    std::uint64_t sceneLoads_ = 0;
    std::string script_;
};
