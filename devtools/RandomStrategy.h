#pragma once
#include <cstdint>

#include "devtools/AutoPlayStrategy.h"
#include "engine/time/Random.h"

// Taps an open button chosen uniformly, from a generator of its own, so its
// draws leave the game's random sequence alone.
class RandomStrategy final : public AutoPlayStrategy {
public:
    explicit RandomStrategy(std::uint64_t seed) : random(seed) {}

    int Choose(const TurnPreview& board, const std::vector<OpenButton>& open) override;

private:
    Engine::RandomGenerator random;
};
