#pragma once
#include <cstddef>
#include <vector>

#include "framework/core/CandyObjectType.h"

class Board;
class RotateButton;

// A player who looks for matches: of the rotate buttons that would turn
// now, the one whose turn makes the largest group of equal colours of at
// least the match size, or sets off a bomb or rocket; when no turn would,
// the next turnable button in board order. It keeps its buffers, so after
// the first pick it allocates nothing.
class TurnPicker {
public:
    explicit TurnPicker(int minMatchCount) : minMatchCount(minMatchCount) {}

    // The button's index in board.RotateButtons, or -1 when none can turn.
    int Pick(const Board& board);

private:
    static bool CanTurn(const RotateButton& button);
    int ScoreOfTurn(const Board& board, const RotateButton& button);
    int GroupSize(int row, int column, int columns);
    void Snapshot(const Board& board);

    int minMatchCount;
    std::size_t next = 0;
    std::vector<CandyObjectType> grid;  // row-major
    std::vector<char> seen;
    std::vector<int> stack;
};
