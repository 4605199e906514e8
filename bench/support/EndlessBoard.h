#pragma once
#include "bench/support/GameSession.h"

class Board;

// The stored 8x8 level, played without end: the setting the benchmarks of
// play during chains share.
namespace EndlessBoard {

constexpr int kSide = 8;
// Moves and task counts no run gets near, so the level never ends.
constexpr int kEndless = 1000000;

// A session's options for it, the rest left as they come.
GameSession::Options Options();
// Takes a session made with Options() from the main menu into the level.
// Its board, or null when the level did not start or its board is not
// kSide by kSide.
Board* Start(GameSession& session);

}  // namespace EndlessBoard
