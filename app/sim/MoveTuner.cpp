/*
 * Finds a level's smallest sufficient move count from batches of finished runs. Tune plays a batch
 * through the probe, SmallestMoveCount picks the answer from the sorted wins, and WinsWith and
 * Wilson describe the win rate at that count; a batch with too few wins leads to another with more
 * moves.
 */
#include "app/sim/MoveTuner.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs needed for a share: the smallest count whose share is at least rate
// (a little slack, so 0.8 of 10 runs asks for 8, not 9).
int RunsNeeded(double rate, std::size_t runs) {
    return static_cast<int>(std::ceil(rate * static_cast<double>(runs) - 1e-9));
}

}  // namespace

int MoveTuner::WinsWith(const std::vector<RunResult>& results, int moveCount) {
    return static_cast<int>(std::count_if(results.begin(), results.end(), [moveCount](const RunResult& r) {
        return r.won && r.moves < moveCount;
    }));
}

std::optional<int> MoveTuner::SmallestMoveCount(const std::vector<RunResult>& results, double rate) {
    std::vector<int> movesOfWins;
    for (const RunResult& r : results)
        if (r.won) movesOfWins.push_back(r.moves);
    // Asking for at least one win makes an empty batch return no answer instead of indexing before
    // the first element.
    const int needed = std::max(1, RunsNeeded(rate, results.size()));
    if (static_cast<int>(movesOfWins.size()) < needed) return std::nullopt;
    // With rate 0.5, four runs and wins after 20, 10 and 14 moves, two wins are needed and the
    // answer is 14 + 1 = 15.
    std::sort(movesOfWins.begin(), movesOfWins.end());
    // The needed-th quickest win must still have a move left after it.
    return movesOfWins[needed - 1] + 1;
}

MoveTuner::Interval MoveTuner::Wilson(int wins, int runs) {
    if (runs <= 0) return {0.0, 1.0};
    const double z = 1.959964;  // 95%
    const double n = runs;
    const double p = wins / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    // For 8 wins in 10 runs this gives about 0.49 to 0.94.
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

MoveTuner::Answer MoveTuner::Tune(double rate, int ownMoveCount, const Probe& probe) {
    Answer answer;
    // A level with 300 moves is tried at 300, 600 and 999; the cap is hit exactly, which ends the
    // loop.
    for (int moves = std::clamp(ownMoveCount, 1, kMaxMoves);; moves = std::min(kMaxMoves, moves * 2)) {
        const std::vector<RunResult> results = probe(moves);
        answer.runs = static_cast<int>(results.size());
        const std::optional<int> smallest = SmallestMoveCount(results, rate);
        answer.reached = smallest.has_value();
        answer.moveCount = smallest.value_or(moves);
        answer.wins = WinsWith(results, answer.moveCount);
        answer.interval = Wilson(answer.wins, answer.runs);
        if (answer.reached || moves == kMaxMoves) return answer;
    }
}
