/*
 * Finds the rotate buttons' places by testing each possible lower-left node for parity and holes.
 */
#include "authoring/RotateButtonPlaces.h"

namespace {

// Does no bounds check: cells that are not empty must cover all rows and columns.
bool IsHole(const RotateButtonPlaces::Cells& cells, int row, int column) {
    return !cells.empty() && cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] ==
                                 CandyObjectType::NoNode;
}

}  // namespace

std::vector<std::pair<int, int>> RotateButtonPlaces::Of(int rows, int columns, const Cells& cells) {
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j + 1 < columns; ++j) {
            // A 4 by 4 board without holes gives (0, 0), (0, 2), (1, 1), (2, 0) and (2, 2).
            if (i % 2 != j % 2) continue;
            if (IsHole(cells, i, j) || IsHole(cells, i, j + 1) || IsHole(cells, i + 1, j + 1) ||
                IsHole(cells, i + 1, j))
                continue;
            places.emplace_back(i, j);
        }
    return places;
}
