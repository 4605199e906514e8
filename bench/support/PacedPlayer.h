#pragma once
#include <cstdint>

#include "bench/support/TurnPicker.h"

class Board;
class GameSession;

// A player who takes a turn every kFramesPerTap frames, the one TurnPicker
// picks: chains from one turn mostly run into the next.
class PacedPlayer {
public:
    // A tap every 0.75 s.
    static constexpr int kFramesPerTap = 45;

    PacedPlayer(GameSession& session, const Board& board);
    // Call once a frame, before the session steps.
    void Frame();

private:
    GameSession& session;
    const Board& board;
    TurnPicker picker;
    std::uint64_t frame = 0;
};
