#pragma once
#include <string>

struct LevelData;

namespace Engine {
class PlayerStore;
}

// Stars of a win, by the moves left when the last task was done, and the
// best a level has earned, kept in the store under "Stars.<level name>"
// (0 for a level never won).
class StarRating {
public:
    static constexpr int kMaxStars = 3;

    static int Of(int movesLeft, const LevelData& level);
    static int Best(const Engine::PlayerStore& store, const std::string& levelName);
    // Writes only a better result, and returns the best.
    static int Keep(Engine::PlayerStore& store, const std::string& levelName, int stars);
    static std::string Key(const std::string& levelName) { return "Stars." + levelName; }
};
