#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "board/TurnPreview.h"

// A rotate button the player may tap now: its index in the board's button
// list and its nodes in turning order.
struct OpenButton {
    int index = 0;
    std::vector<GridCell> cells;
};

// How the auto-player picks its next move. A strategy sees the board as it
// stands and the buttons open now, nothing of the game's random draws.
class AutoPlayStrategy {
public:
    virtual ~AutoPlayStrategy() = default;

    // "random" or "greedy", seeded; null for any other name.
    static std::unique_ptr<AutoPlayStrategy> Make(std::string_view name, std::uint64_t seed);

    // The board index of the button to tap; `open` is never empty.
    virtual int Choose(const TurnPreview& board, const std::vector<OpenButton>& open) = 0;
};
