#pragma once
#include <vector>

#include "framework/core/CandyObjectType.h"

// The board's match rule, apart from where the candies are kept, so that a
// copy of the board's kinds is matched exactly as the board itself.
//
// A group is the cells of one kind connected through the four orthogonal
// neighbours, collected depth first (next column, previous column, next
// row, previous row) from its first cell in row-by-row scan order. Empty
// cells and special-task objects start no group; a group counts once it has
// at least the minimum match size.
//
// A Grid offers: int Rows(), int Columns(), bool StartsGroup(r, c),
// CandyObjectType Kind(r, c) (None when empty), bool Visited(r, c),
// void Visit(r, c), and Cell At(r, c), the thing a group lists.
class MatchSearch {
public:
    // Visits every cell once in scan order and calls onGroup(group) for each
    // group of at least minMatchCount cells, in scan order of first cells.
    // The grid's visit marks must be clear.
    template <class Grid, class OnGroup>
    static void FindGroups(Grid& grid, int minMatchCount, OnGroup&& onGroup);
    // The same, collecting each group in the caller's `group` buffer, so a
    // caller that keeps the buffer allocates nothing once it has grown.
    template <class Grid, class Cell, class OnGroup>
    static void FindGroups(Grid& grid, int minMatchCount, std::vector<Cell>& group, OnGroup&& onGroup);

    // Appends to group the unvisited cells of `kind` connected to (row, col),
    // marking them visited.
    template <class Grid, class Cell>
    static void Collect(Grid& grid, int row, int col, CandyObjectType kind, std::vector<Cell>& group);

    // Groups of bombs or rockets are found but never exploded or merged.
    static bool Resolves(CandyObjectType kind) {
        return kind != CandyObjectType::BombCandy && kind != CandyObjectType::RocketCandy;
    }
};

template <class Grid, class OnGroup>
void MatchSearch::FindGroups(Grid& grid, int minMatchCount, OnGroup&& onGroup) {
    std::vector<decltype(grid.At(0, 0))> group;
    FindGroups(grid, minMatchCount, group, onGroup);
}

template <class Grid, class Cell, class OnGroup>
void MatchSearch::FindGroups(Grid& grid, int minMatchCount, std::vector<Cell>& group, OnGroup&& onGroup) {
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Columns(); ++col) {
            if (grid.Visited(row, col) || !grid.StartsGroup(row, col)) continue;
            group.clear();
            Collect(grid, row, col, grid.Kind(row, col), group);
            if (static_cast<int>(group.size()) >= minMatchCount) onGroup(group);
        }
    }
}

template <class Grid, class Cell>
void MatchSearch::Collect(Grid& grid, int row, int col, CandyObjectType kind, std::vector<Cell>& group) {
    if (row < 0 || col < 0 || row >= grid.Rows() || col >= grid.Columns()) return;
    if (grid.Visited(row, col) || grid.Kind(row, col) != kind) return;
    group.push_back(grid.At(row, col));
    grid.Visit(row, col);
    Collect(grid, row, col + 1, kind, group);
    Collect(grid, row, col - 1, kind, group);
    Collect(grid, row + 1, col, kind, group);
    Collect(grid, row - 1, col, kind, group);
}
