#include "app/editor/EditorSimulation.h"

#include <exception>

#include "app/sim/SimBatch.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "engine/core/Log.h"

namespace {

const char* const kStrategies[] = {"greedy", "random"};

// The level's own copy, so that no two runs share its data.
LevelFile Copy(const LevelFile& level) {
    LevelFile copy = level;
    copy.Data = std::make_shared<LevelData>(*level.Data);
    return copy;
}

}  // namespace

EditorSimulation::EditorSimulation(const LevelFile& edited, int level, int runs, std::uint64_t seed, int threads)
    : edited_(Copy(edited)), level_(level), runs_(runs), seed_(seed), threads_(threads),
      coordinator_([this] { Play(); }) {}

EditorSimulation::~EditorSimulation() {
    stop_ = true;
    coordinator_.join();
}

std::vector<EditorSimulation::Figures> EditorSimulation::Snapshot() const {
    std::lock_guard<std::mutex> guard(lock_);
    return figures_;
}

std::string EditorSimulation::Error() const {
    std::lock_guard<std::mutex> guard(lock_);
    return error_;
}

void EditorSimulation::Play() {
    Engine::Log::SetSink([](std::string_view) {});
    const int moveCount = edited_.Data->MoveCount;
    try {
        for (const char* strategy : kStrategies) {
            {
                std::lock_guard<std::mutex> guard(lock_);
                Figures figures;
                figures.strategy = strategy;
                figures_.push_back(figures);
            }
            SimBatchPlan plan{level_, 0, runs_, seed_, strategy, threads_};
            const std::size_t index = figures_.size() - 1;
            SimBatch::Play(
                plan,
                [this] {
                    std::shared_ptr<GameContent> content = GameBoot::LoadContent();
                    content->levels[level_ - 1] = Copy(edited_);
                    return content;
                },
                [this, index, moveCount](int, const RunResult& result) {
                    std::lock_guard<std::mutex> guard(lock_);
                    Figures& f = figures_[index];
                    ++f.runs;
                    ++f.movesUsed[result.moves];
                    if (!result.won) return;
                    ++f.wins;
                    f.movesLeft += moveCount - result.moves;
                },
                &stop_);
            if (stop_) break;
        }
    } catch (const std::exception& e) {
        std::lock_guard<std::mutex> guard(lock_);
        error_ = e.what();
    }
    done_ = true;
}
