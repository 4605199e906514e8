/*
 * Simulates each possible turn on a flat copy of the board and scores the result. Pick scans the
 * buttons from a moving start and calls ScoreOfTurn for those that CanTurn accepts; ScoreOfTurn
 * takes a fresh snapshot, shifts the button's candies by one node and measures groups with
 * GroupSize. The grid, seen and stack buffers are shared between these steps, so the snapshot and
 * the reset of seen must come before any group is measured.
 */
#include "bench/support/TurnPicker.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Node.h"
#include "board/RotateButton.h"

namespace {

// A range test: it relies on the colours lying together in the enum, from red to purple.
bool IsColour(CandyObjectType type) {
    return type >= CandyObjectType::RedCandy && type <= CandyObjectType::PurpleCandy;
}

bool IsSpecial(CandyObjectType type) {
    return type == CandyObjectType::BombCandy || type == CandyObjectType::RocketCandy;
}

}  // namespace

int TurnPicker::Pick(const Board& board) {
    const std::size_t count = board.RotateButtons.size();
    int best = -1;
    int bestScore = 0;
    int fallback = -1;
    for (std::size_t k = 0; k < count; ++k) {
        // The scan begins after the last chosen button and wraps round. With 5 buttons and next at
        // 4 the order is 4, 0, 1, 2, 3.
        const std::size_t i = (next + k) % count;
        const RotateButton& button = *board.RotateButtons[i];
        if (!CanTurn(button)) continue;
        if (fallback < 0) fallback = static_cast<int>(i);
        const int score = ScoreOfTurn(board, button);
        // Strictly greater, so among equal scores the first in scan order wins, and a score of 0
        // never replaces the fallback.
        if (score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    const int chosen = best >= 0 ? best : fallback;
    // May become equal to count; the modulo in the scan brings it back to 0.
    if (chosen >= 0) next = static_cast<std::size_t>(chosen) + 1;
    return chosen;
}

bool TurnPicker::CanTurn(const RotateButton& button) {
    if (!button.ButtonActive()) return false;
    return std::none_of(button.Nodes.begin(), button.Nodes.end(),
                        [](const Node* node) { return node->EmptyNode || node->MatchedNode; });
}

void TurnPicker::Snapshot(const Board& board) {
    grid.clear();
    for (const auto& row : board.BoardNodes)
        for (const Node* node : row) grid.push_back(node->GetCandyObjectType());
}

// A bomb or rocket moved counts as a large match; otherwise the largest
// group through a moved node, when it reaches the match size.
int TurnPicker::ScoreOfTurn(const Board& board, const RotateButton& button) {
    const int columns = board.ColumnMaxCount;
    Snapshot(board);
    const std::size_t n = button.Nodes.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Node& from = *button.Nodes[k];
        const Node& to = *button.Nodes[(k + 1) % n];
        // With a match size of 3 this scores 6, so only a colour group of 7 or more beats it.
        if (IsSpecial(from.GetCandyObjectType())) return 2 * minMatchCount;
        // Reads the type from the node, not from grid, so a cell already overwritten in this loop
        // cannot be passed on.
        grid[static_cast<std::size_t>(to.XIndex * columns + to.YIndex)] = from.GetCandyObjectType();
    }
    // Cleared once per turn, not per group: a second moved node in the same group then yields 0
    // instead of a repeated search.
    seen.assign(grid.size(), 0);
    int score = 0;
    for (const Node* node : button.Nodes) {
        const int size = GroupSize(node->XIndex, node->YIndex, columns);
        if (size >= minMatchCount) score = std::max(score, size);
    }
    return score;
}

int TurnPicker::GroupSize(int row, int column, int columns) {
    const std::size_t start = static_cast<std::size_t>(row * columns + column);
    const CandyObjectType colour = grid[start];
    if (seen[start] || !IsColour(colour)) return 0;
    // Needs every row to hold exactly columns cells. With 6 columns, row 2 column 3 is cell 15,
    // and 15 / 6 and 15 % 6 give 2 and 3 back.
    const int rows = static_cast<int>(grid.size()) / columns;
    int size = 0;
    stack.clear();
    stack.push_back(static_cast<int>(start));
    seen[start] = 1;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ++size;
        const int r = at / columns, c = at % columns;
        const int neighbours[4][2] = {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}};
        for (const auto& [nr, nc] : neighbours) {
            if (nr < 0 || nc < 0 || nr >= rows || nc >= columns) continue;
            const std::size_t i = static_cast<std::size_t>(nr * columns + nc);
            if (seen[i] || grid[i] != colour) continue;
            // Marked when pushed, not when popped, so a cell reached from two sides is counted
            // once.
            seen[i] = 1;
            stack.push_back(static_cast<int>(i));
        }
    }
    return size;
}
