#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct GameContent;

// What one run of a level came to.
struct RunResult {
    bool won = false;
    bool capped = false;      // the run hit the frame cap before the level ended
    int moves = 0;            // PlayerMove events
    int coins = 0;            // stored coins when the win or fail panel came up
    int specialsFormed = 0;   // special candies formed before the win or loss
    double seconds = 0.0;     // game time from LevelStart to LevelSuccess or LevelFail
    double wallSeconds = 0.0; // real time the run took
    int playedLevel = 0;      // one-based: the level file the game loaded
};

// One run of one level through the whole game, headless: a fresh world with
// the in-memory store and a generator seeded for (seed, level, run), the
// stored "Level" set to the level before boot (past the last level with a
// loop order drawn as the game draws it at a pass's end, so the level is
// the one a player meets there), then the auto-player goes
// through the main menu (level button, level card, play) and plays the
// level until the win or fail panel comes up, or the frame cap.
class LevelRun {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Game seconds after which a run that has not ended counts as lost.
    static constexpr double kMaxSeconds = 1200.0;

    // level: one-based.
    static RunResult Play(std::shared_ptr<GameContent> content, int level, int run, std::uint64_t seed,
                          const std::string& strategy);
    // The run's seed, mixed from the three so neighbouring runs differ.
    static std::uint64_t SeedOf(std::uint64_t seed, int level, int run);
};
