/*
 * Plays the simulation on a coordinator thread, which hands one batch per strategy to SimBatch and
 * passes each result to Record. The destructor raises stop_, which the batches also watch, and
 * waits for the coordinator.
 */
#include "app/editor/EditorSimulationThreads.h"

#include <exception>

#include "app/sim/SimBatch.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "engine/core/Log.h"

namespace {

// The level's own copy, so that no two runs share its data.
LevelFile Copy(const LevelFile& level) {
    LevelFile copy = level;
    // Copying a LevelFile copies only the pointer to its data, so the data is cloned here; it must
    // not be null.
    copy.Data = std::make_shared<LevelData>(*level.Data);
    return copy;
}

}  // namespace

EditorSimulationThreads::EditorSimulationThreads(const LevelFile& edited, int level, int runs, std::uint64_t seed,
                                                 int threads)
    : EditorSimulation(runs, edited.Data->MoveCount), edited_(Copy(edited)), level_(level), seed_(seed),
      threads_(threads), coordinator_([this] { Play(); }) {}

EditorSimulationThreads::~EditorSimulationThreads() {
    stop_ = true;
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    coordinator_.join();
}

void EditorSimulationThreads::Play() {
    Engine::Log::SetSink([](std::string_view) {});
    std::string error;
    try {
        for (int strategy = 0; strategy < kStrategyCount && !stop_; ++strategy) {
            SimBatchPlan plan{level_, 0, RunsPerStrategy(), seed_, kStrategies[strategy], threads_};
            SimBatch::Play(
                plan,
                [this] {
                    std::shared_ptr<GameContent> content = GameBoot::LoadContent();
                    // Levels are numbered from one, the vector from zero: level 3 replaces entry
                    // 2.
                    content->levels[level_ - 1] = Copy(edited_);
                    return content;
                },
                [this, strategy](int, const RunResult& result) { Record(strategy, result); }, &stop_);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Finish(error);
}
