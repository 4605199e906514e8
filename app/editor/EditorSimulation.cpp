/*
 * Collects the results of simulated runs under one lock, so that runs can report from their own
 * threads while the editor copies the figures out.
 */
#include "app/editor/EditorSimulation.h"

EditorSimulation::EditorSimulation(int runs, int moveCount) : runs_(runs), moveCount_(moveCount) {
    // Filled in the order of kStrategies, because Record uses the strategy's number as the index.
    for (const char* strategy : kStrategies) {
        Figures figures;
        figures.strategy = strategy;
        figures_.push_back(figures);
    }
}

std::vector<EditorSimulation::Figures> EditorSimulation::Snapshot() const {
    std::lock_guard<std::mutex> guard(lock_);
    return figures_;
}

std::string EditorSimulation::Error() const {
    std::lock_guard<std::mutex> guard(lock_);
    return error_;
}

void EditorSimulation::Record(int strategy, const RunResult& result) {
    std::lock_guard<std::mutex> guard(lock_);
    Figures& f = figures_.at(static_cast<std::size_t>(strategy));
    ++f.runs;
    ++f.movesUsed[result.moves];
    if (!result.won) return;
    ++f.wins;
    // Winning in 14 of 20 moves adds 6; a lost run has returned above.
    f.movesLeft += moveCount_ - result.moves;
}

void EditorSimulation::Finish(const std::string& error) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        error_ = error;
    }
    // Set after the error is stored, so a reader that sees Done also finds the error.
    done_ = true;
}
