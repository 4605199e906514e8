#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/LevelRun.h"
#include "authoring/LevelFile.h"

// The editor's "Simulate": the auto-player on the edited level, greedy and
// then random, on worker threads (each run a fresh world, as twirl-sim
// plays them), while the editor's own frames go on. The editor reads the
// figures so far once a frame.
class EditorSimulation {
public:
    struct Figures {
        std::string strategy;
        int runs = 0;  // finished so far
        int wins = 0;
        int movesLeft = 0;                // summed over the wins
        std::map<int, int> movesUsed;     // moves used -> runs
        double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0.0; }
        double MeanMovesLeft() const { return wins ? static_cast<double>(movesLeft) / wins : 0.0; }
    };

    // Plays `runs` runs per strategy of level number `level` (one-based)
    // replaced by `edited`, with `threads` worker threads.
    EditorSimulation(const LevelFile& edited, int level, int runs, std::uint64_t seed, int threads);
    // Stops the runs not yet started and waits for those under way.
    ~EditorSimulation();
    EditorSimulation(const EditorSimulation&) = delete;
    EditorSimulation& operator=(const EditorSimulation&) = delete;

    // Greedy's figures, then random's.
    std::vector<Figures> Snapshot() const;
    bool Done() const { return done_; }
    // A content error of a run, once done.
    std::string Error() const;
    int RunsPerStrategy() const { return runs_; }

private:
    void Play();

    const LevelFile edited_;
    const int level_;
    const int runs_;
    const std::uint64_t seed_;
    const int threads_;
    mutable std::mutex lock_;
    std::vector<Figures> figures_;
    std::string error_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::thread coordinator_;  // last: starts once everything above is ready
};
