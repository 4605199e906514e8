#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"
#include "framework/pool/PoolingManager.h"
#include "skills/BoardSpecialCandyMoveController.h"
#include "skills/BombSkill.h"
#include "skills/Bullet.h"
#include "skills/RocketSkill.h"
#include "tests/game/skills/SkillRig.h"
#include "tests/support/FrameTime.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::FloatArgs;

constexpr double kPhysicsStep = 0.02;

std::vector<double> Times(const EventRecorder& recorder, EventTypes type) {
    std::vector<double> times;
    for (const EventRecorder::Entry& e : recorder.Of(type)) times.push_back(e.time);
    return times;
}

// Hold times of every SpecialCandyExplosion.
struct ExplosionHoldProbe {
    std::vector<float> holds;
    void Handle(EventArgs* args) {
        const auto* hold = dynamic_cast<FloatArgs*>(args);
        holds.push_back(hold ? hold->value : -1.0f);
    }
};

TEST(SpecialCandyExplosion, ABombsBlastReachesARocketWhoseBulletReachesAnotherBomb) {
    SkillRig rig({"XKRY",
                  "BYTG",
                  "TGBY",
                  "RXGB"});
    rig.Start();
    const double t0 = rig.Now();
    rig.NodeAt(0, 0).NodeExplosion(1);
    rig.RunUntil(t0, 2.0);

    // The first bomb takes the 3 x 3 around it (the rocket included); the
    // rocket clears row 0 and climbs column 1 to the second bomb, which takes
    // its own 3 x 3.
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"----", "--TG", "---Y", "---B"}));
    const std::vector<double> times = Times(rig.recorder(), EventTypes::SpecialCandyExplosion);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_DOUBLE_EQ(times[0], t0);
    // The bomb's blast comes 0.075 s after it, at the first frame due.
    EXPECT_GE(times[1] - times[0], 0.075 - 1e-6);
    EXPECT_LT(times[1] - times[0], 0.075 + kFrame);
    // The forward bullet leaves 3 x 0.05 s after the rocket and flies at 10
    // node distances (25.5 units) per second until it touches the bomb's
    // node, three nodes on: 3 x 2.55 less the node's half size (1.15) and the
    // bullet's radius (0.3).
    const double flight = (3 * 2.55 - 1.15 - 0.3) / 25.5;
    EXPECT_NEAR(times[2] - times[1], 0.15 + flight, kPhysicsStep + kFrame);
}

TEST(SpecialCandyExplosion, ARocketInACornerFiresFourBulletsAFiftiethApartAlongTheBoardsAxes) {
    SkillRig rig({"KRYB",
                  "BYTG",
                  "TGBY",
                  "RYGB"});
    rig.Start();
    const double t0 = rig.Now();
    rig.NodeAt(0, 0).NodeExplosion(1);
    std::vector<int> flyingAt;
    for (double wait : {0.025, 0.075, 0.125, 0.175, 0.225}) {
        rig.RunUntil(t0, wait);
        flyingAt.push_back(static_cast<int>(rig.FlyingBullets().size()));
    }
    EXPECT_EQ(flyingAt, (std::vector<int>{0, 1, 2, 3, 4}));

    std::vector<glm::vec3> directions;
    for (Bullet* bullet : rig.FlyingBullets()) directions.push_back(bullet->transform().forward());
    ASSERT_EQ(directions.size(), 4u);
    const glm::vec3 expected[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& want : expected) {
        bool found = false;
        for (const glm::vec3& d : directions) found = found || glm::length(d - want) < 1e-4f;
        EXPECT_TRUE(found) << "no bullet flies along (" << want.x << ", " << want.z << ")";
    }

    // Row 0 and column 0 are cleared; the two bullets off the board hit nothing.
    rig.RunUntil(t0, 2.0);
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"----", "-YTG", "-GBY", "-YGB"}));
    // 100 node distances at 10 per second, then every bullet is back in its pool.
    rig.RunUntil(t0, 10.5);
    EXPECT_TRUE(rig.FlyingBullets().empty());
    EXPECT_EQ(rig.level().pool().QueuedCount(PoolID::RocketBullet),
              static_cast<std::size_t>(rig.level().pool().CreatedCount(PoolID::RocketBullet)));
}

TEST(SpecialCandyExplosion, EmptyNodesInABlastOrOnALineAreSkippedAndTheBulletFliesOn) {
    SkillRig rig({"KRYB",
                  "BYTG",
                  "TXBY",
                  "RYGB"});
    rig.Start();
    // Gaps: one on the rocket's row, one inside the bomb's reach.
    rig.NodeAt(0, 1).NodeExplosion(1);
    rig.NodeAt(3, 1).NodeExplosion(1);
    rig.recorder().Clear();
    const double t0 = rig.Now();
    rig.NodeAt(0, 0).NodeExplosion(1);
    rig.NodeAt(2, 1).NodeExplosion(1);
    rig.RunUntil(t0, 2.0);

    for (const EventRecorder::Entry& e : rig.recorder().Of(EventTypes::ExplosionNode)) {
        EXPECT_NE(e.node, &rig.NodeAt(0, 1));
        EXPECT_NE(e.node, &rig.NodeAt(3, 1));
    }
    // The rocket's bullets cross the gap on row 0 and clear the rest of it;
    // the bomb clears its 3 x 3 (rows 1 to 3, columns 0 to 2).
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"----", "---G", "---Y", "---B"}));
}

TEST(SpecialCandyExplosion, ABulletFlyingIsIndependentOfAnotherTakenReusedOrReset) {
    SkillRig rig({"RYBT",
                  "BYTG",
                  "TGBY",
                  "RYGB"});
    rig.Start();
    const glm::vec3 beforeRow1 = rig.NodeAt(1, 0).transform().position() - glm::vec3(3.0f, 0.0f, 0.0f);
    const glm::vec3 beforeRow2 = rig.NodeAt(2, 0).transform().position() - glm::vec3(3.0f, 0.0f, 0.0f);
    const glm::vec3 beforeRow3 = rig.NodeAt(3, 0).transform().position() - glm::vec3(3.0f, 0.0f, 0.0f);
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const double t0 = rig.Now();

    Bullet& first = rig.TakeBullet();
    first.ResetBullet();
    first.ShotBullet(beforeRow1, 10.0f, beforeRow1 + right, 30.0f);
    Bullet& second = rig.TakeBullet();
    ASSERT_NE(&first, &second);
    second.ResetBullet();
    second.ShotBullet(beforeRow2, 10.0f, beforeRow2 + right, 30.0f);

    // The first is called back after it hit the row's first node only.
    rig.RunUntil(t0, 0.3);
    first.MoveCompleted();
    EXPECT_FALSE(first.gameObject().activeSelf());
    // The pool hands the same object out again; reset and shot anew, it
    // leaves the other in flight alone.
    Bullet& third = rig.TakeBullet();
    EXPECT_EQ(&third, &first);
    third.ResetBullet();
    third.ShotBullet(beforeRow3, 10.0f, beforeRow3 + right, 30.0f);
    EXPECT_TRUE(second.MoveTween.IsActive());

    rig.RunUntil(t0, 2.0);
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"RYBT", "-YTG", "----", "----"}));
    // 30 units at 10 per second: both back in the pool after 3 s of flight.
    rig.RunUntil(t0, 3.7);
    EXPECT_TRUE(rig.FlyingBullets().empty());
}

TEST(SpecialCandyExplosion, EveryKindIsAnnouncedWithAHalfSecondHoldAndOnlyBombsAndRocketsActOnIt) {
    struct Case {
        CandyObjectType kind;
        std::vector<std::string> after;
    };
    const std::vector<std::string> board{"RYBT", "BYTG", "TGBY", "RYGB"};
    // Called on a node that still holds its candy: the skill spares it, as it
    // spares a candy placed on an exploded special's node.
    const std::vector<Case> cases{
        {CandyObjectType::BombCandy, {"---T", "-Y-G", "---Y", "RYGB"}},
        {CandyObjectType::RocketCandy, {"R-BT", "-Y--", "T-BY", "R-GB"}},
        {CandyObjectType::ColorfulCandy, board},
        {CandyObjectType::RedCandy, board},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SkillRig rig(board);
        ExplosionHoldProbe probe;
        rig.level().bus().Register(EventTypes::SpecialCandyExplosion, {&probe, &ExplosionHoldProbe::Handle}, false);
        rig.Start();
        const double t0 = rig.Now();
        rig.controller().ExplosionSpecialCandy(c.kind, &rig.NodeAt(1, 1));
        EXPECT_EQ(probe.holds, std::vector<float>{0.5f});
        rig.RunUntil(t0, 2.0);
        EXPECT_EQ(rig.Rows(), c.after);
    }
}

TEST(SpecialCandyExplosion, AFullSizeBombPlaysItsEffectAndReachesAcrossTheWholeBoard) {
    SkillRig rig({"XRYB",
                  "BYTG",
                  "TGBY",
                  "RYGB"});
    rig.bomb().DefaultRadius = 5.0f;
    rig.bomb().FxPositionAppend = glm::vec3(0.0f, 1.0f, 0.0f);
    rig.bomb().FxScale = 0.5f;
    rig.Start();
    const double t0 = rig.Now();
    rig.NodeAt(0, 0).NodeExplosion(1);

    Engine::GameObject* effect = nullptr;
    for (Engine::ParticleSystem* p : Engine::FindObjectsOfType<Engine::ParticleSystem>(false))
        if (p->gameObject().name().find("BombExplosion") != std::string::npos) effect = &p->gameObject();
    ASSERT_NE(effect, nullptr);
    const glm::vec3 at = rig.NodeAt(0, 0).transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(glm::length(effect->transform().position() - at), 1e-4f);
    // FxScale x (BaseMultiplier 2 + 1).
    EXPECT_FLOAT_EQ(effect->transform().localScale().x, 1.5f);

    // Nothing is hit before the wait; 5 x 3 = 15 units then take the corner's far side too.
    rig.RunUntil(t0, 0.06);
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNode), 1);  // the bomb itself
    rig.RunUntil(t0, 0.5);
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"----", "----", "----", "----"}));
}

}  // namespace
}  // namespace TwirlTests
