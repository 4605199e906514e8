/*
 * Sets up a session for the endless level and takes it from the menu to a board whose size it has
 * checked.
 */
#include "bench/support/EndlessBoard.h"

#include "bench/support/MainMenuRoute.h"
#include "board/Board.h"

namespace EndlessBoard {

GameSession::Options Options() {
    GameSession::Options options;
    options.boardSide = kSide;
    options.endlessCount = kEndless;
    return options;
}

Board* Start(GameSession& session) {
    if (!MainMenuRoute::PlayStoredLevel(session)) return nullptr;
    Board* board = session.CurrentBoard();
    // The session falls back to another level when none has this size, so the board itself is
    // checked.
    if (!board || board->LineMaxCount != kSide || board->ColumnMaxCount != kSide) return nullptr;
    return board;
}

}  // namespace EndlessBoard
