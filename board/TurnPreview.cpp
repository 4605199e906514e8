/*
 * Snapshots the board into a flat list of cells and counts the candies that would match after a
 * turn. Of fills the snapshot and CellsOf lists a button's cells; Count applies the turn to a
 * second copy and hands that to MatchSearch through a small grid adapter. The snapshot itself
 * stays unchanged, so one preview can try many turns.
 */
#include "board/TurnPreview.h"

#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/MatchSearch.h"
#include "board/Node.h"
#include "board/RotateButton.h"

namespace {

// The copy as MatchSearch sees it, with its own visit marks.
struct CellGrid {
    int rows;
    int columns;
    // Held by reference, so the cell list must outlive the grid.
    const std::vector<TurnPreview::Cell>& cells;
    std::vector<char> visited;

    std::size_t Index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col);
    }
    int Rows() const { return rows; }
    int Columns() const { return columns; }
    std::size_t At(int row, int col) const { return Index(row, col); }
    bool StartsGroup(int row, int col) const {
        const TurnPreview::Cell& cell = cells[Index(row, col)];
        return cell.kind != CandyObjectType::None && !cell.specialTask;
    }
    CandyObjectType Kind(int row, int col) const { return cells[Index(row, col)].kind; }
    bool Visited(int row, int col) const { return visited[Index(row, col)] != 0; }
    void Visit(int row, int col) { visited[Index(row, col)] = 1; }
};

}  // namespace

TurnPreview::TurnPreview(int rows, int columns, std::vector<Cell> cells, int minMatchCount)
    : rows(rows), columns(columns), cells(std::move(cells)), minMatchCount(minMatchCount) {}

TurnPreview TurnPreview::Of(const Board& board, int minMatchCount) {
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(board.LineMaxCount) * static_cast<std::size_t>(board.ColumnMaxCount));
    // Index finds a cell as row * columns + column, so each line must hold exactly ColumnMaxCount
    // nodes, in column order.
    for (const auto& line : board.BoardNodes) {
        for (const Node* node : line) {
            const BaseCandyObject* candy = node->EmptyNode ? nullptr : node->GetCandyObject();
            cells.push_back({node->GetCandyObjectType(), candy && candy->SpecialTaskCandy});
        }
    }
    return TurnPreview(board.LineMaxCount, board.ColumnMaxCount, std::move(cells), minMatchCount);
}

std::vector<GridCell> TurnPreview::CellsOf(const RotateButton& button) {
    std::vector<GridCell> turn;
    for (const Node* node : button.Nodes) turn.push_back({node->XIndex, node->YIndex});
    return turn;
}

int TurnPreview::Count(const std::vector<GridCell>& turn) const {
    std::vector<Cell> after = cells;
    for (std::size_t k = 0; k < turn.size(); ++k) {
        const GridCell& from = turn[k];
        const GridCell& to = turn[(k + 1) % turn.size()];
        // Reads from the untouched cells: reading from the copy would carry the first candy all
        // round the ring. With 4 cells, k = 3 moves the last candy to cell (3 + 1) % 4 = 0. An
        // empty turn skips the loop.
        after[Index(to.row, to.column)] = cells[Index(from.row, from.column)];
    }
    CellGrid grid{rows, columns, after, std::vector<char>(after.size(), 0)};
    int count = 0;
    MatchSearch::FindGroups(grid, minMatchCount, [&](const std::vector<std::size_t>& group) {
        if (MatchSearch::Resolves(after[group.front()].kind)) count += static_cast<int>(group.size());
    });
    return count;
}
