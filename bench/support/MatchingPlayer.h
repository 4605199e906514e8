#pragma once
#include <cstdint>

#include "bench/support/TurnPicker.h"

class Board;
class GameSession;

// A player at the current board who waits for each chain to end: once the
// flow has been quiet for longer than the 0.35 s countdown to a check (no
// countdown, check, match, refill, special candy hold or explosion raised)
// and no match is waiting to be resolved, it turns the button its
// TurnPicker picks. Its look at the board allocates nothing.
class MatchingPlayer {
public:
    explicit MatchingPlayer(GameSession& session);

    // Once before every frame; true when it tapped (the tap lands in the
    // next frame).
    bool Play();

private:
    static constexpr int kQuietFrames = 24;

    std::uint64_t FlowRaises() const;
    static bool Busy(const Board& board);

    GameSession& session;
    TurnPicker picker;
    std::uint64_t lastFlow = 0;
    int quiet = 0;
};
