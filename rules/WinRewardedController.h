#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rx/Subscription.h"
#include "framework/core/IInitializable.h"

namespace Engine::UI {
class UiParticleEmitter;
}
namespace Zu::Managers::Events {
class EventArgs;
}

class Node;

// Plays out a won level: confetti and the win info panel; once the board
// has gone waitTimeToExplosion seconds without a refill, the moves left
// become special candies (one per MoveConvertSpecialCount moves, at most
// half the board, MoveConvertSpecialWaitTime apart, the moves counter
// running down to 0); then match checks stop (MatchCheckEndManuel), every
// bomb and rocket explodes in turn 0.05 s apart, each sending a coin
// particle from a random one of them while emitters last, and LevelSuccess
// follows 1.5 s after the last (at once when there was none). Coins are paid
// by the emitters: each completed coin particle earns SpecialCandyCoinValue.
// With no moves left nothing is converted and the sequence stops there.
//
// Lives on the menu canvas, initialised once; serves every level. Its timers
// end when it is disabled, and a level load drops a sequence still running
// (its board is gone) and parks the coin emitters.
class WinRewardedController : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    static constexpr double kConvertStartDelay = 1.5;
    static constexpr double kExplosionStartDelay = 0.75;
    static constexpr double kExplosionInterval = 0.05;
    static constexpr double kSuccessDelay = 1.5;
    static constexpr float kWinInfoPanelTime = 2.0f;

    // Registers WinGameAndRewardedStart, LevelLoaded and LevelStart for the
    // whole run.
    void Initialize() override;
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    void LevelStart(Zu::Managers::Events::EventArgs* args);
    void WinGameAndRewardedStart(Zu::Managers::Events::EventArgs* args);
    // Waits firstDelay, then for a still board, then runs completedAction.
    void WaitExplosionStart(float firstDelay, std::function<void()> completedAction);
    // A refill while waiting: the board is not still yet.
    void CheckAndFillBoard(Zu::Managers::Events::EventArgs* args);
    void WaitExplosionDisposableStart();
    void RemainingMovesConvertToSpecialCandy();
    void CompletedRemainingMovesConvertToSpecialCandy();
    // False when the board holds no bomb or rocket.
    bool GetAllSpecialCandyAndExplosion(float firstDelay);
    void CompletedExplosion();
    // Sends the next free coin emitter from the node's place on screen.
    void CoinParticleActived(Node& targetNode);
    // Bound to the coin emitters' particle completion.
    void CoinParticleCompleted();

    int CoinParticleCounter() const { return coinParticleCounter; }

    // Authored.
    Engine::UI::UiParticleEmitter* ConfettiBurst = nullptr;
    std::vector<Engine::UI::UiParticleEmitter*> CoinParticles;

private:
    void ConvertTick();
    void ExplosionTick();
    void StopSequence();

    std::function<void()> waitExplosionAction;
    Engine::Subscription waitExplosionDisposable;
    float waitTimeToExplosion = 1.0f;
    int coinParticleCounter = 0;

    // The running step (first wait, conversions, explosions or final wait).
    Engine::Subscription sequenceDisposable;
    int remainingMoves = 0;
    int moveConvertCount = 1;
    int conversionCount = 0;
    int conversionTicks = 0;
    // Weak: the nodes go with their level.
    std::vector<Engine::Ref<Node>> explosionNodes;
    std::size_t explosionIndex = 0;
};
