#include "ui/panels/WinPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/scenes/SceneLoadCheck.h"
#include "ui/panels/WinStars.h"

namespace Zu::Managers::Menu {

void WinPanel::Initialize() {
    PanelManager::Initialize();
    levelText->ReserveMessages({kLevelKey}, 1, Engine::UI::Text::kIntArgLength);
}

void WinPanel::Appear(Events::EventArgs* eventArgs) {
    PanelManager::Appear(eventArgs);
    // The win has already moved "Level" on, so it is the one-based number of
    // the level just played.
    levelText->SetMessage(kLevelKey, {std::to_string(Engine::World::Current().store().GetInt("Level", 0))});
    // A replay pays nothing, so replays cannot be farmed.
    if (!SceneLoadCheck::ReplayInProgress()) Events::EventRunner::EarnCurrency(0, kCoinReward, false);
    if (stars) stars->Play();
}

void WinPanel::HandleNextLevel() {
    MainManager::Instance()->EventManager()->InvokeEvent(Events::EventTypes::SetNextLoadSceneMainMenu);
    Disappear();
    Events::EventRunner::LoadSceneStart(true);
}

}  // namespace Zu::Managers::Menu
