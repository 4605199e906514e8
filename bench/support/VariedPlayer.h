#pragma once
#include <cstdint>
#include <random>

#include "devtools/AutoPlayer.h"

class GameSession;

// A player for long sessions through the levels: the auto player's greedy
// turns on most levels and random turns on every third one (so some levels
// are lost and restarted), the menus between levels followed, and every few
// turns a skill bought or spent: the bomb's or the rocket's button tapped,
// then a node of the board. Its own look at the screen happens before a
// frame and is not the game's work.
class VariedPlayer {
public:
    VariedPlayer(GameSession& session, std::uint64_t seed);

    // Once before every frame.
    void Play();

private:
    static constexpr int kTurnsPerSkill = 5;
    static constexpr int kRandomLevelEvery = 3;
    // From the skill button's tap to the node's, for the button's punch.
    static constexpr double kSkillAimSeconds = 0.4;

    AutoPlayer& Current();
    bool TrySkill();

    GameSession& session;
    AutoPlayer greedy;
    AutoPlayer random;
    std::mt19937_64 pick;
    std::uint64_t levelsStarted = 0;
    std::int64_t turnsAtLastSkill = 0;
    int skillsTried = 0;
    double aimAt = -1.0;  // unscaled time of the node tap of an armed skill; < 0 when none
};
