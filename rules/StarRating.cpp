/*
 * Turns the moves left at a win into 1 to 3 stars and remembers the best result per level in the
 * player store.
 */
#include "rules/StarRating.h"

#include <algorithm>

#include "board/LevelData.h"
#include "engine/store/PlayerStore.h"

int StarRating::Of(int movesLeft, const LevelData& level) {
    if (movesLeft >= level.ThreeStarMovesLeft) return 3;
    if (movesLeft >= level.TwoStarMovesLeft) return 2;
    return 1;
}

int StarRating::Best(const Engine::PlayerStore& store, const std::string& levelName) {
    // A stored value outside 0 to 3 is clamped, so 7 reads as 3.
    return std::clamp(store.GetInt(Key(levelName), 0), 0, kMaxStars);
}

int StarRating::Keep(Engine::PlayerStore& store, const std::string& levelName, int stars) {
    const int best = Best(store, levelName);
    if (stars <= best) return best;
    store.SetInt(Key(levelName), stars);
    return stars;
}
