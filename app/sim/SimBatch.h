#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/LevelRun.h"

// Which runs of one level to play, and on how many threads.
struct SimBatchPlan {
    int level = 1;  // one-based
    int firstRun = 0;
    int runs = 1;
    std::uint64_t seed = 1;
    std::string strategy = "greedy";
    int threads = 1;
};

// Plays runs of one level on worker threads. Every run is a fresh world
// built from fresh content (the managers' assets keep one game's state), so
// the threads share nothing that a run changes; a run's result depends only
// on (seed, level, run), whichever thread plays it, and the results come
// back in run order, the same as on one thread.
class SimBatch {
public:
    // Makes the content of one run; called on the worker threads.
    using ContentMaker = std::function<std::shared_ptr<GameContent>()>;
    // Told of every finished run, on the worker thread that played it.
    using RunDone = std::function<void(int run, const RunResult& result)>;

    // Results of runs firstRun .. firstRun + runs - 1, in that order. A set
    // stop flag ends the batch early: runs not started are left out (the
    // result is then shorter). An exception of a run (a content error) is
    // rethrown here once every thread has stopped.
    static std::vector<RunResult> Play(const SimBatchPlan& plan, const ContentMaker& makeContent,
                                       const RunDone& runDone = {}, const std::atomic<bool>* stop = nullptr);

    // The worker threads to use when none are asked for: one per core.
    static int DefaultThreads();
};
