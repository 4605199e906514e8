#pragma once
#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Events {
class EventArgs;
}

// Opens a level: the goal panel at once, the rotate buttons released after
// 1 s (moves are possible while the goal still shows), and after 3 s the goal
// panel swapped for the HUD panels. A tap on the goal card closes it sooner
// (GameFirstGoalPanelClose from the card): the HUD panels then open at once,
// and only once. On tutorial levels the tutorial releases the buttons
// instead. The timers end with this component, so a level left early raises
// nothing further.
class LevelStartController : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Starts the level at once.
    void Initialize() override;
    void StartLevel();
    // Opens the HUD panels the first time the goal panel closes.
    void GameFirstGoalPanelClose(Zu::Managers::Events::EventArgs* args);

    // Authored per level scene.
    bool TutorialLevel = false;

private:
    Engine::Subscription goalTimer;
    bool panelsOpened = false;
};
