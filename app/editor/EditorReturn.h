#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Zu::Managers::Events {
class EventArgs;
}

// Put on the manager scene while the editor's level is played: takes the
// player into the level at once (taps the main menu's level button and the
// level card's play button, as a player would), and back to the editor a
// while after the level ends, or on Escape.
class EditorReturn : public Engine::Behaviour {
public:
    std::function<void()> back;
    double returnDelay = 2.0;  // real seconds after the win or the loss

    void Start() override;
    void Update() override;

    void LevelStart(Zu::Managers::Events::EventArgs*);
    void LevelSuccess(Zu::Managers::Events::EventArgs*);
    void LevelFail(Zu::Managers::Events::EventArgs*);

private:
    void LevelEnded();
    void TapIfReachable(const char* name);

    bool inLevel_ = false;
    bool ended_ = false;
    double endTime_ = 0.0;
    double nextTap_ = 0.0;
};
