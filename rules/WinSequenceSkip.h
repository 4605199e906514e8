#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Events {
class EventArgs;
}

// Lets a player who has seen the win sequence many times hurry it: a tap
// while it plays (from WinGameAndRewardedStart to LevelSuccess) runs the
// game's time skipSpeed times faster until LevelSuccess. The sequence itself
// is untouched, so the conversions, explosions and coins are exactly those of
// the sequence at its own pace; only the wait is shorter. The settings
// overlay, opened meanwhile, brings the time back to 1 when it closes.
//
// Lives on the menu canvas, initialised once; its registrations are permanent.
class WinSequenceSkip : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void Update() override;

    bool Skipping() const { return skipping; }

    float skipSpeed = 4.0f;  // authored

private:
    void WinStarted(Zu::Managers::Events::EventArgs* args);
    void SequenceOver(Zu::Managers::Events::EventArgs* args);

    bool playing = false;
    bool skipping = false;
};
