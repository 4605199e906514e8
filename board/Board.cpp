/*
 * Fills the board's node table and button list from objects already in the hierarchy, creating
 * none.
 */
#include "board/Board.h"

#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Board::Initialize() {
    GetBoardNodes();
    RotateButtons = gameObject().GetComponentsInChildren<RotateButton>(false);
}

void Board::GetBoardNodes() {
    BoardNodes.assign(LineMaxCount, std::vector<Node*>(ColumnMaxCount, nullptr));
    // With 4 columns, row 2, column 1 reads child 2 * 4 + 1 = 9.
    for (int i = 0; i < LineMaxCount; ++i)
        for (int j = 0; j < ColumnMaxCount; ++j)
            BoardNodes[i][j] =
                transform().GetChild(static_cast<std::size_t>(i * ColumnMaxCount + j)).gameObject().GetComponent<Node>();
}
