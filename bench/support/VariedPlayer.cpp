/*
 * Alternates between ordinary turns, left to one of two auto players, and skills, which take two
 * taps some time apart. A skill tap sets aimAt, and until that time has passed Play does nothing
 * else; the node tap then clears it and turns resume. The level start count decides which auto
 * player is current.
 */
#include "bench/support/VariedPlayer.h"

#include "bench/support/GameSession.h"
#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "devtools/PlayerAction.h"

using Zu::Managers::Events::EventTypes;

VariedPlayer::VariedPlayer(GameSession& session, std::uint64_t seed)
    : session(session),
      greedy(AutoPlayStrategy::Make("greedy", seed)),
      random(AutoPlayStrategy::Make("random", seed)),
      pick(seed) {}

void VariedPlayer::Play() {
    const double now = session.world().clock().unscaledTime;
    if (aimAt >= 0.0) {
        if (now < aimAt) return;
        aimAt = -1.0;
        const Board* board = session.CurrentBoard();
        // The skill is no longer waiting at this point, so without a board the aim is dropped, not
        // retried.
        if (!board || board->BoardNodes.empty()) return;
        const auto rows = static_cast<int>(board->BoardNodes.size());
        const auto columns = static_cast<int>(board->BoardNodes.front().size());
        session.TapNode(static_cast<int>(pick() % static_cast<std::uint64_t>(rows)),
                        static_cast<int>(pick() % static_cast<std::uint64_t>(columns)));
        return;
    }
    levelsStarted = session.Raised(EventTypes::LevelStart);
    AutoPlayer& player = Current();
    if (player.Taps() - turnsAtLastSkill >= kTurnsPerSkill && TrySkill()) return;
    player.Update(session.world());
}

// Random at level start counts 2, 5, 8 and so on; greedy at 0, 1, 3, 4.
AutoPlayer& VariedPlayer::Current() { return levelsStarted % kRandomLevelEvery == 2 ? random : greedy; }

// Taps the next skill's button when a player could, and aims at a node soon after.
bool VariedPlayer::TrySkill() {
    const char* button = skillsTried % 2 == 0 ? "Skill_BombSkill" : "Skill_RocketSkill";
    // A failed try changes no state, so the same skill is tried again on the next call while the
    // turn goes ahead as usual.
    if (!AutoPlayer::Reachable(button) || !session.Click(button)) return false;
    ++skillsTried;
    turnsAtLastSkill = Current().Taps();
    // Unscaled time, the same clock that Play compares with, so a changed time scale does not
    // stretch the wait.
    aimAt = session.world().clock().unscaledTime + kSkillAimSeconds;
    return true;
}
