/*
 * Runs the end of a won level as a chain of timers, each step starting the next: a wait for a
 * still board, conversions, explosions, then LevelSuccess. The win event starts the chain, and
 * refill events can prolong the wait. sequenceDisposable holds the current step and
 * waitExplosionDisposable the stillness wait, so StopSequence can end the chain at either point.
 * Coin emitters are used up in order through coinParticleCounter, which a level load resets; the
 * coins are credited separately as the particles complete.
 */
#include "rules/WinRewardedController.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rx/Rx.h"
#include "engine/time/Random.h"
#include "engine/ui/UiParticleEmitter.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/scenes/SceneLoadCheck.h"
#include "framework/events/FloatArgs.h"
#include "framework/events/IntArgs.h"
#include "framework/scenes/GameManager.h"
#include "rules/LevelWinLoseListener.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventRunner;
using Zu::Managers::Events::EventTypes;

namespace {

constexpr int kCoins = 0;

Zu::Managers::Events::EventManager& Bus() { return *MainManager::Instance()->EventManager(); }
const WinGameRewardData& RewardData() { return *MainManager::Instance()->DataManager()->GetWinGameRewardData(); }

// The same two kinds have a skill in BoardSpecialCandyMoveController::SkillOf. A special kind
// missing here would not be listed for the final explosions.
bool IsSpecialCandy(CandyObjectType kind) {
    return kind == CandyObjectType::BombCandy || kind == CandyObjectType::RocketCandy;
}

}  // namespace

void WinRewardedController::Initialize() {
    Bus().Register(EventTypes::WinGameAndRewardedStart,
                   EventHandler(this, &WinRewardedController::WinGameAndRewardedStart), false);
    Bus().Register(EventTypes::LevelLoaded, EventHandler(this, &WinRewardedController::LevelLoaded), false);
    Bus().Register(EventTypes::LevelStart, EventHandler(this, &WinRewardedController::LevelStart), false);
}

// Every node may hold a bomb or rocket when the level is won.
void WinRewardedController::LevelStart(Zu::Managers::Events::EventArgs*) {
    // clear() keeps a vector's capacity, so with the room reserved here, listing the nodes later
    // need not allocate. A board of 9 by 9 reserves 81.
    const GameClassesReferences* level = GameClassesReferences::Instance();
    if (const Board* board = level ? level->Board : nullptr)
        explosionNodes.reserve(static_cast<std::size_t>(board->LineMaxCount * board->ColumnMaxCount));
}

void WinRewardedController::LevelLoaded(Zu::Managers::Events::EventArgs*) {
    StopSequence();
    coinParticleCounter = 0;
    for (Engine::UI::UiParticleEmitter* emitter : CoinParticles) emitter->gameObject().SetActive(false);
}

// A sequence left running by a level that is gone must not reach into the
// next one.
void WinRewardedController::StopSequence() {
    // Both timers go before the list is cleared, so no ExplosionTick can index an empty list.
    sequenceDisposable.Dispose();
    waitExplosionDisposable.Dispose();
    waitExplosionAction = nullptr;
    explosionNodes.clear();
}

void WinRewardedController::WinGameAndRewardedStart(Zu::Managers::Events::EventArgs*) {
    // With moves left the sequence ends in LevelSuccess: the win is stored
    // now, before the coins of its reward.
    if (GameClassesReferences::Instance()->LevelWinLoseListener->GetMoveCount() > 0)
        if (auto* game = MainManager::Instance()->GameManager()) game->StoreWin();
    ConfettiBurst->gameObject().SetActive(true);
    ConfettiBurst->Play();
    Zu::Managers::Events::FloatArgs args(kWinInfoPanelTime);
    Bus().InvokeEvent(EventTypes::WinGameInfoPanelOpen, &args);
    WaitExplosionStart(static_cast<float>(kConvertStartDelay), [this] { RemainingMovesConvertToSpecialCandy(); });
}

void WinRewardedController::WaitExplosionStart(float firstDelay, std::function<void()> completedAction) {
    // Kept in a member because the wait may restart many times before the action runs.
    waitExplosionAction = std::move(completedAction);
    sequenceDisposable = Engine::Rx::Timer(firstDelay, *this, [this] {
        WaitExplosionDisposableStart();
        // Registered only after firstDelay, so refills during that delay do not count.
        Bus().Register(EventTypes::CheckAndFillBoard, EventHandler(this, &WinRewardedController::CheckAndFillBoard),
                       true);
    });
}

void WinRewardedController::CheckAndFillBoard(Zu::Managers::Events::EventArgs*) { WaitExplosionDisposableStart(); }

void WinRewardedController::WaitExplosionDisposableStart() {
    waitExplosionDisposable.Dispose();
    // Each refill replaces this timer: with 1 s to wait, a refill after 0.6 s moves the action to
    // 1.6 s.
    waitExplosionDisposable = Engine::Rx::Timer(waitTimeToExplosion, *this, [this] {
        // Unregistered before the action runs, or a later refill would start the wait again and
        // run the action a second time.
        Bus().Unregister(EventTypes::CheckAndFillBoard, EventHandler(this, &WinRewardedController::CheckAndFillBoard));
        if (waitExplosionAction) waitExplosionAction();
    });
}

void WinRewardedController::RemainingMovesConvertToSpecialCandy() {
    const GameClassesReferences& refs = *GameClassesReferences::Instance();
    remainingMoves = refs.LevelWinLoseListener->GetMoveCount();
    moveConvertCount = RewardData().MoveConvertSpecialCount;
    const int halfBoard = refs.Board->LineMaxCount * refs.Board->ColumnMaxCount / 2;
    // Rounds up, so a remainder still earns a candy: 7 moves at 3 per candy give 2 + 1 = 3. On a 9
    // by 9 board the cap is 81 / 2 = 40. moveConvertCount divides here, so the reward data must
    // hold a positive count.
    const int conversions = remainingMoves / moveConvertCount + (remainingMoves % moveConvertCount > 0 ? 1 : 0);
    // Never below 0: an interval without a positive count would tick forever.
    conversionCount = std::clamp(conversions, 0, halfBoard);
    conversionTicks = 0;
    if (conversionCount == 0) return;
    sequenceDisposable = Engine::Rx::Interval(RewardData().MoveConvertSpecialWaitTime, conversionCount, *this,
                                              [this] { ConvertTick(); });
}

void WinRewardedController::ConvertTick() {
    remainingMoves -= moveConvertCount;
    GameClassesReferences::Instance()->BoardFillManager->RandomStandardCandyConvertToSpecialCandy();
    if (++conversionTicks == conversionCount) {
        CompletedRemainingMovesConvertToSpecialCandy();
        // The last tick shows 0 whatever the subtraction left: 7 moves at 3 per candy show 4, 1
        // and then 0 instead of -2. A run cut short by the half-board cap also ends at 0 this way.
        remainingMoves = 0;
    }
    Zu::Managers::Events::IntArgs args(remainingMoves);
    Bus().InvokeEvent(EventTypes::SetMoveInfo, &args);
}

void WinRewardedController::CompletedRemainingMovesConvertToSpecialCandy() {
    Bus().InvokeEvent(EventTypes::MatchCheckEndManuel);
    // LevelSuccess is raised here only when nothing is left to explode; otherwise
    // CompletedExplosion raises it after the last tick.
    if (!GetAllSpecialCandyAndExplosion(static_cast<float>(kExplosionStartDelay))) EventRunner::LevelSuccess();
}

bool WinRewardedController::GetAllSpecialCandyAndExplosion(float firstDelay) {
    const Board& board = *GameClassesReferences::Instance()->Board;
    explosionNodes.clear();
    for (int row = 0; row < board.LineMaxCount; ++row)
        for (int column = 0; column < board.ColumnMaxCount; ++column) {
            Node* node = board.BoardNodes[row][column];
            if (IsSpecialCandy(node->GetCandyObjectType())) explosionNodes.emplace_back(node);
        }
    if (explosionNodes.empty()) return false;
    explosionIndex = 0;
    sequenceDisposable = Engine::Rx::Timer(firstDelay, *this, [this] {
        // Takes the place of the timer that has just fired, so StopSequence reaches the interval
        // too. Its count is the list's size, which gives one tick per node.
        sequenceDisposable = Engine::Rx::Interval(kExplosionInterval, static_cast<int>(explosionNodes.size()), *this,
                                                  [this] { ExplosionTick(); });
    });
    return true;
}

// The coin comes from any listed node, the explosion from the next in order.
void WinRewardedController::ExplosionTick() {
    const int count = static_cast<int>(explosionNodes.size());
    if (Node* source = explosionNodes[Engine::Random::Range(0, count)].Get()) CoinParticleActived(*source);
    // A node that has gone skips its explosion but still uses its tick, so the index reaches the
    // end and LevelSuccess follows.
    if (Node* node = explosionNodes[explosionIndex].Get()) node->NodeExplosion(1);
    if (++explosionIndex == explosionNodes.size()) CompletedExplosion();
}

void WinRewardedController::CompletedExplosion() {
    sequenceDisposable = Engine::Rx::Timer(kSuccessDelay, *this, [] { EventRunner::LevelSuccess(); });
}

void WinRewardedController::CoinParticleActived(Node& targetNode) {
    // Each emitter serves once between level loads: with 10 emitters and 14 nodes, all still
    // there, the last 4 explosions send no coin.
    if (coinParticleCounter >= static_cast<int>(CoinParticles.size())) return;
    Engine::UI::UiParticleEmitter& emitter = *CoinParticles[coinParticleCounter];
    const glm::vec3 screen = Engine::Camera::main()->WorldToScreenPoint(targetNode.transform().position());
    Engine::Transform& place = emitter.transform();
    place.SetPosition(glm::vec3(screen.x, screen.y, place.position().z));
    emitter.gameObject().SetActive(true);
    emitter.Play();
    ++coinParticleCounter;
}

void WinRewardedController::CoinParticleCompleted() {
    // A replay pays nothing, so replays cannot be farmed.
    if (!Zu::Managers::SceneLoadCheck::ReplayInProgress())
        EventRunner::EarnCurrency(kCoins, RewardData().SpecialCandyCoinValue, false);
}
