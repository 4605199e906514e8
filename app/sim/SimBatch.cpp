#include "app/sim/SimBatch.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"

namespace {

// What the worker threads share: the next run to hand out, the results by
// run, and the first error.
class BatchState {
public:
    BatchState(const SimBatchPlan& plan, const SimBatch::ContentMaker& makeContent, const SimBatch::RunDone& runDone,
               const std::atomic<bool>* stop)
        : plan(plan), makeContent(makeContent), runDone(runDone), stop(stop), results(plan.runs) {}

    void Work() {
        // The game's log lines would drown the simulation; the sink is per thread.
        Engine::Log::SetSink([](std::string_view) {});
        for (int index = next++; index < plan.runs && !Stopped(); index = next++) {
            try {
                const int run = plan.firstRun + index;
                RunResult result = LevelRun::Play(makeContent(), plan.level, run, plan.seed, plan.strategy);
                results[index] = result;
                if (runDone) runDone(run, result);
            } catch (...) {
                Fail(std::current_exception());
            }
        }
    }

    std::vector<RunResult> Finish() {
        if (error) std::rethrow_exception(error);
        std::vector<RunResult> done;
        for (const std::optional<RunResult>& result : results) {
            if (!result) break;  // stopped: only the unbroken front counts
            done.push_back(*result);
        }
        return done;
    }

private:
    bool Stopped() const { return failed || (stop && stop->load()); }

    void Fail(std::exception_ptr e) {
        std::lock_guard<std::mutex> guard(errorLock);
        if (!error) error = e;
        failed = true;
    }

    const SimBatchPlan& plan;
    const SimBatch::ContentMaker& makeContent;
    const SimBatch::RunDone& runDone;
    const std::atomic<bool>* stop;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::exception_ptr error;
    // Each slot is written by the one thread that took its run, and read
    // after every thread has joined.
    std::vector<std::optional<RunResult>> results;
};

}  // namespace

int SimBatch::DefaultThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<RunResult> SimBatch::Play(const SimBatchPlan& plan, const ContentMaker& makeContent,
                                      const RunDone& runDone, const std::atomic<bool>* stop) {
    BatchState state(plan, makeContent, runDone, stop);
    const int threads = std::clamp(plan.threads, 1, std::max(1, plan.runs));
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) workers.emplace_back([&state] { state.Work(); });
    for (std::thread& worker : workers) worker.join();
    return state.Finish();
}
