#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

// Opens a level: the goal panel at once, the rotate buttons released after
// 1 s (moves are possible while the goal still shows), and after 3 s the goal
// panel swapped for the HUD panels. On tutorial levels the tutorial releases
// the buttons instead. The timers end with this component, so a level left
// early raises nothing further.
class LevelStartController : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Starts the level at once.
    void Initialize() override;
    void StartLevel();

    // Authored per level scene.
    bool TutorialLevel = false;
};
