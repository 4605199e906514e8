/*
 * Counts frames and passes the board to the picker at a fixed interval, whether or not a chain is
 * still running.
 */
#include "bench/support/PacedPlayer.h"

#include "authoring/GameContent.h"
#include "bench/support/GameSession.h"

PacedPlayer::PacedPlayer(GameSession& session, const Board& board)
    : session(session), board(board), picker(session.content().matchData->MinMatchCount) {}

void PacedPlayer::Frame() {
    // Counting up before the test puts the first tap in the 45th call, not the first.
    if (++frame % kFramesPerTap != 0) return;
    const int button = picker.Pick(board);
    if (button >= 0) session.TapRotateButton(button);
}
