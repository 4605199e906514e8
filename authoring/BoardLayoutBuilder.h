#pragma once
#include "authoring/RotateButtonPlaces.h"

class Board;

// Builds a board's layout while authoring; the running game only reads it
// back (Board::GetBoardNodes). With L rows, C columns and node distance d:
// node (i, j) stands at world (d j - d C / 2, 0, d i - d L / 2), columns
// along +x and rows along +z, as the board's children row by row; then the
// rotate buttons, in a checkerboard (i and j both even or both odd) over
// rows 0..L-2 and columns 0..C-2, each at the centre of its four nodes and
// holding them in turning order [i, j], [i, j+1], [i+1, j+1], [i+1, j]
// (counter-clockwise seen from above). A hole of the starting board keeps
// its node, marked Hole and inactive (not drawn, not hit), and no button
// stands on it (RotateButtonPlaces).
class BoardLayoutBuilder {
public:
    // Replaces every child of the board, scales its background to the width
    // and fills its BoardNodes. cells: the starting board's kinds (empty:
    // no holes).
    static void GetNode(Board& board, const RotateButtonPlaces::Cells& cells = {});

private:
    static void CreateNodes(Board& board, const RotateButtonPlaces::Cells& cells);
    static void CreateRotateButton(Board& board, int row, int column);
};
