/*
 * Picks a button in one pass over the open ones, keeping the best so far.
 */
#include "devtools/GreedyStrategy.h"

int GreedyStrategy::Choose(const TurnPreview& board, const std::vector<OpenButton>& open) {
    // open must not be empty, since front() needs an element.
    int best = open.front().index;
    int bestCount = -1;
    for (const OpenButton& button : open) {
        const int count = board.Count(button.cells);
        if (count > bestCount || (count == bestCount && button.index < best)) {
            best = button.index;
            bestCount = count;
        }
    }
    return best;
}
