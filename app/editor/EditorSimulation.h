#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/sim/LevelRun.h"

// The figures of the editor's "Simulate": the auto-player's runs on the
// edited level, greedy and then random, each run a fresh world as twirl-sim
// plays them, counted as they finish while the editor's own frames go on.
// Where the runs are played is the subclass's business (worker threads on
// the desktop, a web worker in the browser); it reports each finished run
// and the end. The editor reads the figures so far once a frame.
class EditorSimulation {
public:
    static constexpr const char* kStrategies[] = {"greedy", "random"};
    static constexpr int kStrategyCount = 2;

    struct Figures {
        std::string strategy;
        int runs = 0;  // finished so far
        int wins = 0;
        int movesLeft = 0;                // summed over the wins
        std::map<int, int> movesUsed;     // moves used -> runs
        double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0.0; }
        double MeanMovesLeft() const { return wins ? static_cast<double>(movesLeft) / wins : 0.0; }
    };

    // `runs` runs per strategy of a level of `moveCount` moves.
    EditorSimulation(int runs, int moveCount);
    virtual ~EditorSimulation() = default;
    EditorSimulation(const EditorSimulation&) = delete;
    EditorSimulation& operator=(const EditorSimulation&) = delete;

    // Greedy's figures, then random's.
    std::vector<Figures> Snapshot() const;
    bool Done() const { return done_; }
    // A content error of a run, once done.
    std::string Error() const;
    int RunsPerStrategy() const { return runs_; }

protected:
    // From any thread: a run of strategy kStrategies[strategy] finished.
    void Record(int strategy, const RunResult& result);
    // Once, from any thread: every run is in, or a run failed with `error`.
    void Finish(const std::string& error);

private:
    const int runs_;
    const int moveCount_;
    mutable std::mutex lock_;
    std::vector<Figures> figures_;
    std::string error_;
    std::atomic<bool> done_{false};
};
