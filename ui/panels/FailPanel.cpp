/*
 * Fills in the panel as it opens and turns its two buttons into scene-load requests.
 */
#include "ui/panels/FailPanel.h"

#include <string>

#include "engine/core/SaturatingInt.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "framework/events/EventRunner.h"
#include "framework/scenes/SceneLoadCheck.h"

namespace Zu::Managers::Menu {

void FailPanel::Initialize() {
    PanelManager::Initialize();
    levelText->ReserveMessages({kLevelKey}, 1, Engine::UI::Text::kIntArgLength);
}

// The stored index counts from 0 and the number shown from 1, so index 4 reads as level 5;
// SaturatingAdd keeps the largest int from overflowing.
void FailPanel::Appear(Events::EventArgs* eventArgs) {
    PanelManager::Appear(eventArgs);
    // A replay pays nothing, so replays cannot be farmed.
    if (!SceneLoadCheck::ReplayInProgress()) Events::EventRunner::EarnCurrency(0, kCoinReward, false);
    // "Level" still holds the lost level's index.
    levelText->SetMessage(kLevelKey, {std::to_string(Engine::SaturatingAdd(Engine::World::Current().store().GetInt("Level", 0), 1))});
}

void FailPanel::HandleRestartButton() {
    Disappear();
    // False means the level was not finished, so LoadingPanel goes on to raise LevelRestart, not
    // LevelFinish.
    Events::EventRunner::LoadSceneStart(false);
}

void FailPanel::HandleMainMenuButton() {
    Disappear();
    Events::EventRunner::LoadMainMenu();
}

}  // namespace Zu::Managers::Menu
