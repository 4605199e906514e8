#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Events {
class EventArgs;
}

class Board;
class RotateButton;

// Helps a stuck player: once the board has waited hintDelay seconds of game
// time for a move, the open rotate button whose turn would explode or merge
// the most candies pulses gently until the next tap, wherever it lands, or
// the next move. The
// turn is tried with the board's own match rule on a copy of the board
// (TurnPreview), so the hint never names a turn that makes no group; with no
// such turn there is no hint. Off with the hints switch, while a skill waits
// for its node and once the level is won or lost.
//
// Lives on the menu canvas, initialised once; its registrations are permanent.
class IdleHint : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    static constexpr float kPulse = 0.18f;       // the button grows by this fraction at the height of a pulse
    static constexpr float kPulsePeriod = 0.9f;  // seconds of one pulse

    void Initialize() override;
    void Update() override;

    // The index in board.RotateButtons of the turnable button whose turn
    // makes the most candies explode or merge, ties to the lowest index;
    // -1 when no turn makes a group.
    static int Find(const Board& board, int minMatchCount);

    // The button pulsing now, or null.
    RotateButton* Hinted() const { return hinted.Get(); }

    float hintDelay = 5.0f;  // authored, seconds

private:
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    void LevelOver(Zu::Managers::Events::EventArgs* args);
    void SkillArmed(Zu::Managers::Events::EventArgs* args);
    void SkillUsed(Zu::Managers::Events::EventArgs* args);
    void Moved(Zu::Managers::Events::EventArgs* args);
    bool Allowed() const;
    bool BoardWaits() const;
    void Search();
    void Pulse();
    void Stop();

    bool levelOpen = false;
    bool skillArmed = false;
    bool searched = false;  // this wait has been searched already
    float idleSeconds = 0.0f;
    float pulseSeconds = 0.0f;
    Engine::Ref<RotateButton> hinted;
};
