#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tests/support/BoardLevel.h"
#include "tests/support/EventRecorder.h"

class BoardSpecialCandyMoveController;
class BombSkill;
class Bullet;
class Node;
class RocketSkill;

namespace TwirlTests {

// A still board for the special candies: the BoardLevel rig with real rocket
// bullets in the pool, the special candy controller (bomb and rocket skills
// with their defaults, except a bomb radius small enough to reach only the
// 3 x 3 nodes around it) and the special-task damage, and no match checks or
// refills, so only the skills change the board.
//
// Rows as in BoardPlayRig (row 0 first; X bomb, K rocket, Q one-hit box),
// plus W for a two-hit box.
class SkillRig {
public:
    explicit SkillRig(const std::vector<std::string>& rows, float nodeDistance = 2.55f);
    ~SkillRig();

    // Initialises the level, fills it and lets the arrivals land; clears the recorder.
    void Start();
    void Step(int frames = 1) { level_.Step(frames); }
    // Runs frames until `seconds` of game time after `from`.
    void RunUntil(double from, double seconds);
    double Now() const;

    BoardLevel& level() { return level_; }
    EventRecorder& recorder() { return *recorder_; }
    Node& NodeAt(int row, int column) { return level_.node(row, column); }
    BoardSpecialCandyMoveController& controller() { return *controller_; }
    BombSkill& bomb() { return *bomb_; }
    RocketSkill& rocket() { return *rocket_; }
    // Rows in the same letters, '-' for an empty node.
    std::vector<std::string> Rows();
    // The bullets now out of the pool.
    std::vector<Bullet*> FlyingBullets();
    // A bullet straight from the pool, as a rocket takes one.
    Bullet& TakeBullet();

private:
    void AddSkillComponents();

    BoardLevel level_;
    std::unique_ptr<EventRecorder> recorder_;
    BoardSpecialCandyMoveController* controller_ = nullptr;
    std::shared_ptr<BombSkill> bomb_;
    std::shared_ptr<RocketSkill> rocket_;
};

}  // namespace TwirlTests
