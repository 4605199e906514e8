#pragma once
#include <map>
#include <string>
#include <vector>

#include "board/TurnPreview.h"

namespace TwirlTests {

// A board copy written as rows, row 0 first: R Y B T G colours, X bomb,
// K rocket, Q box, - empty.
inline TurnPreview PreviewRows(const std::vector<std::string>& rows, int minMatchCount = 4) {
    static const std::map<char, CandyObjectType> kinds{
        {'R', CandyObjectType::RedCandy},   {'Y', CandyObjectType::YellowCandy},
        {'B', CandyObjectType::BlueCandy},  {'T', CandyObjectType::TurquoiseCandy},
        {'G', CandyObjectType::GreenCandy}, {'X', CandyObjectType::BombCandy},
        {'K', CandyObjectType::RocketCandy}, {'Q', CandyObjectType::BoxOneSpecialTaskCandy},
        {'-', CandyObjectType::None}};
    std::vector<TurnPreview::Cell> cells;
    for (const std::string& row : rows)
        for (char letter : row) cells.push_back({kinds.at(letter), letter == 'Q'});
    return TurnPreview(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()), std::move(cells),
                       minMatchCount);
}

// The cells of the button whose first node is (row, column), in turning order.
inline std::vector<GridCell> ButtonCells(int row, int column) {
    return {{row, column}, {row, column + 1}, {row + 1, column + 1}, {row + 1, column}};
}

}  // namespace TwirlTests
