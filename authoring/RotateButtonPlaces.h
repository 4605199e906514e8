#pragma once
#include <utility>
#include <vector>

#include "framework/core/CandyObjectType.h"

// Where the board's rotate buttons stand: at every group of four nodes
// whose lower-left node (i, j) has i and j both even or both odd, row by
// row, except where a hole (NoNode) takes one of the four nodes: a button
// turns four candies and needs all four nodes.
class RotateButtonPlaces {
public:
    // A starting board's kinds, row 0 first; empty for a board without holes.
    using Cells = std::vector<std::vector<CandyObjectType>>;

    // The lower-left node (row, column) of each button, in the board's order.
    static std::vector<std::pair<int, int>> Of(int rows, int columns, const Cells& cells);
};
