#pragma once
#include "devtools/AutoPlayStrategy.h"

// Taps the open button whose turn would explode or merge the most candies
// in the check that follows it (TurnPreview); ties go to the lowest board
// index, so a board with no match anywhere gets the first open button.
class GreedyStrategy final : public AutoPlayStrategy {
public:
    int Choose(const TurnPreview& board, const std::vector<OpenButton>& open) override;
};
