/*
 * Walks the board with a cursor, x for the row and y for the column, moving one node per timer
 * tick. CreateBoard resets the cursor and starts the timer, and FillNext does one step and
 * announces the end.
 */
#include "board/BoardStartCreator.h"

#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/BoardStartInfo.h"
#include "board/GameClassesReferences.h"
#include "board/LevelData.h"
#include "board/Node.h"
#include "engine/rx/Rx.h"
#include "framework/events/EventRunner.h"

namespace {

constexpr double kTickPeriod = 0.0025;

}  // namespace

void BoardStartCreator::Initialize() {
    BoardStartInfo = GameClassesReferences::Instance()->LevelData->BoardStartInfo;
    CreateBoard();
}

void BoardStartCreator::CreateBoard() {
    const Board& board = *GameClassesReferences::Instance()->Board;
    x = 0;
    y = 0;
    placed = 0;
    // A second call must stop the earlier timer, or both would advance the same cursor.
    fillTimer.Dispose();
    fillTimer = Engine::Rx::Interval(kTickPeriod, board.LineMaxCount * board.ColumnMaxCount, *this,
                                     [this] { FillNext(); });
}

void BoardStartCreator::FillNode(Node& target, BoardFillManager& fill) const {
    if (BoardStartInfo) {
        const CandySpawnData& cell = BoardStartInfo->BoardCandyTypeDatas[x].CandySpawnDatas[y];
        fill.CreateNewSpecialCandyAndFillTheNode(target, cell.PoolID, cell.StandardCandyInfo);
    } else {
        fill.CreateNewStandardCandyAndFillTheNode(target, CandyObjectType::None);
    }
}

void BoardStartCreator::FillNext() {
    const GameClassesReferences& refs = *GameClassesReferences::Instance();
    const Board& board = *refs.Board;
    Node& target = *board.BoardNodes[x][y];
    // A candy already there (a skill placed, or a refill, while the fill was
    // under way) stays: filling over it would leave it on no node.
    if (target.EmptyNode) FillNode(target, *refs.BoardFillManager);
    // On 4 columns the cursor goes from (0, 3) to (1, 0).
    if (++y == board.ColumnMaxCount) {
        ++x;
        y = 0;
    }
    // Counts ticks, not candies created, so nodes that kept their candy count too and LevelStart
    // comes on tick 16 of a 4 x 4 board.
    if (++placed == board.LineMaxCount * board.ColumnMaxCount) Zu::Managers::Events::EventRunner::LevelStart();
}
