/*
 * Maps a strategy's exact name to a new object owned by the caller; the seed goes to the random
 * strategy alone.
 */
#include "devtools/AutoPlayStrategy.h"

#include "devtools/GreedyStrategy.h"
#include "devtools/RandomStrategy.h"

std::unique_ptr<AutoPlayStrategy> AutoPlayStrategy::Make(std::string_view name, std::uint64_t seed) {
    if (name == "random") return std::make_unique<RandomStrategy>(seed);
    if (name == "greedy") return std::make_unique<GreedyStrategy>();
    return nullptr;
}
