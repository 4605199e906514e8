/*
 * Waits for the board to settle by comparing event totals from one frame to the next. Play sums
 * the raise counts of the flow events and restarts its frame counter when that sum has changed or
 * the board is busy. Once the counter is full, the board goes to the picker and its choice is
 * tapped. Quiet is measured in calls, so Play has to run once per frame.
 */
#include "bench/support/MatchingPlayer.h"

#include "authoring/GameContent.h"
#include "bench/support/GameSession.h"
#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"

using Zu::Managers::Events::EventTypes;

namespace {

constexpr EventTypes kFlowEvents[] = {EventTypes::StartCountDownToCheckMatch, EventTypes::CheckMatch,
                                      EventTypes::MatchDetected,              EventTypes::CheckAndFillBoard,
                                      EventTypes::SpecialCandyExplosion,      EventTypes::ExplosionNode};

}  // namespace

MatchingPlayer::MatchingPlayer(GameSession& session)
    : session(session), picker(session.content().matchData->MinMatchCount) {}

bool MatchingPlayer::Play() {
    const Board* board = session.CurrentBoard();
    const std::uint64_t flow = FlowRaises();
    // Without a board the count stays 0, so the return below also guards the dereference of board.
    // At 60 frames a second, 24 quiet frames are 0.4 s.
    quiet = board && flow == lastFlow && !Busy(*board) ? quiet + 1 : 0;
    lastFlow = flow;
    if (quiet < kQuietFrames) return false;
    // Cleared even if nothing can be turned, so the next try comes after another full quiet
    // stretch.
    quiet = 0;
    const int button = picker.Pick(*board);
    return button >= 0 && session.TapRotateButton(button);
}

std::uint64_t MatchingPlayer::FlowRaises() const {
    std::uint64_t sum = 0;
    for (EventTypes type : kFlowEvents) sum += session.Raised(type);
    return sum;
}

// A special candy's hold, or a match waiting to be resolved.
bool MatchingPlayer::Busy(const Board& board) {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (refs && refs->BoardFlowChecker && refs->BoardFlowChecker->SpecialCandyExplosionStart) return true;
    for (const auto& row : board.BoardNodes)
        for (const Node* node : row)
            if (node->MatchedNode) return true;
    return false;
}
