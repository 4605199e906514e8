#pragma once
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/EventTracer.h"
#include "tests/support/Harness.h"

struct GameContent;
class Board;

namespace TwirlTests {

// The real game, headless: the content of an assets folder (the game's own
// unless one is given) loaded through GameBoot, every scene registered,
// "ManagerScene" booted into a world with the in-memory store and a seeded
// random generator, in English unless the store or content().settingsManager's
// systemLanguages (set before the first frame) say otherwise. Every bus
// event and log line is traced, as `twirl
// --trace` would write it. Taps go through the main camera and the
// interface as a player's would.
class GameRig {
public:
    explicit GameRig(const std::filesystem::path& assets = {});
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    Engine::Harness& harness() { return harness_; }
    GameContent& content() { return *content_; }

    void Step(int frames = 1) { harness_.Step(frames); }
    void RunFor(double seconds) { harness_.RunFor(seconds); }
    // Runs frames until the event has been raised `count` times in all (at
    // most maxSeconds); false if it was not.
    bool RunUntilEvent(const std::string& name, int count = 1, double maxSeconds = 30.0);

    // Taps the centre of the named interface element, or the rotate button
    // at `index` of the current board; false when it is not on screen.
    bool Click(const std::string& name);
    bool TapRotateButton(int index);
    // What a player does on the main menu: taps the level button, waits for
    // the level card and taps its play button. False when a button is not
    // on screen.
    bool PlayFromMainMenu();

    // The trace so far, one JSON object per line; and the events of one kind.
    const std::vector<nlohmann::json>& Trace() const;
    std::vector<nlohmann::json> Events(const std::string& name) const;
    // Names of the loaded scenes, in load order.
    std::vector<std::string> Scenes() const;
    // The current level's board, or null.
    Board* CurrentBoard() const;

private:
    Engine::Harness harness_;  // first: its log capture outlives the tracer
    mutable std::ostringstream traceText_;
    EventTracer tracer_{&traceText_};
    std::shared_ptr<GameContent> content_;
    mutable std::vector<nlohmann::json> parsed_;
};

}  // namespace TwirlTests
