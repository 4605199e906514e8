#pragma once
#include <vector>

#include "framework/core/CandyObjectType.h"

class Board;
class RotateButton;

// A node by row and column.
struct GridCell {
    int row = 0;
    int column = 0;
};

// A copy of the board's candy kinds, on which a rotate button's turn can be
// tried without touching the board: the turn moves each cell's candy to the
// next cell of the button's list (the last to the first), and the match
// rule of the board (MatchSearch) then counts what the check after the turn
// would explode or merge. It sees only the board as it stands: the candies
// a refill would bring are unknown, so chains after the first check are not
// counted, and neither are the blasts of a bomb or rocket the turn moves.
class TurnPreview {
public:
    struct Cell {
        CandyObjectType kind = CandyObjectType::None;
        bool specialTask = false;
    };

    // cells: rows * columns entries, row by row.
    TurnPreview(int rows, int columns, std::vector<Cell> cells, int minMatchCount);
    // The board's kinds now, with the level's minimum match size.
    static TurnPreview Of(const Board& board, int minMatchCount);
    // The button's nodes, in turning order.
    static std::vector<GridCell> CellsOf(const RotateButton& button);

    // The candies the check after the turn would explode or merge: the size
    // of every group of at least the minimum, bombs' and rockets' groups left
    // out. `turn` lists cells of this board.
    int Count(const std::vector<GridCell>& turn) const;
    // The same on the board as it stands, without a turn.
    int Count() const { return Count({}); }

    const Cell& At(int row, int column) const { return cells[Index(row, column)]; }

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }

    int rows;
    int columns;
    std::vector<Cell> cells;
    int minMatchCount;
};
