/*
 * Turns each reported explosion into single points of damage on the special-task candies beside
 * it. Initialize must run once the board exists, because the sizes it copies are the bounds
 * FindSpecialTaskObject checks before it indexes BoardNodes.
 */
#include "skills/ExplosionNodeContactCheckWithSpecialTask.h"

#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"

using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::ExplosionNodeInfoArgs;

void ExplosionNodeContactCheckWithSpecialTask::Initialize() {
    Zu::Managers::MainManager::Instance()->EventManager()->Register(
        EventTypes::ExplosionNode, {this, &ExplosionNodeContactCheckWithSpecialTask::ExplosionNode}, true);
    board = GameClassesReferences::Instance()->Board;
    lineMaxCount = board->LineMaxCount;
    columnMaxCount = board->ColumnMaxCount;
}

void ExplosionNodeContactCheckWithSpecialTask::ExplosionNode(Zu::Managers::Events::EventArgs* args) {
    const auto* info = dynamic_cast<const ExplosionNodeInfoArgs*>(args);
    if (!info || info->SpecialTaskCandy || !info->ExplosionNode) return;
    // XIndex is the row and YIndex the column. A node at (0, 3) asks for (0, 4), (0, 2), (1, 3)
    // and (-1, 3), and the bounds check drops the last.
    const int r = info->ExplosionNode->XIndex;
    const int c = info->ExplosionNode->YIndex;
    FindSpecialTaskObject(r, c + 1);
    FindSpecialTaskObject(r, c - 1);
    FindSpecialTaskObject(r + 1, c);
    FindSpecialTaskObject(r - 1, c);
}

void ExplosionNodeContactCheckWithSpecialTask::FindSpecialTaskObject(int row, int col) {
    if (row < 0 || col < 0 || row >= lineMaxCount || col >= columnMaxCount) return;
    Node* node = board->BoardNodes[row][col];
    const BaseCandyObject* candy = node->GetCandyObject();
    // A node without a candy gives null here, so the pointer is tested before its flag is read.
    if (!node->EmptyNode && candy && candy->SpecialTaskCandy) node->NodeExplosion(1);
}
