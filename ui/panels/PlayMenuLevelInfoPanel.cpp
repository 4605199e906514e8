/*
 * Fills in and animates the level card around the base panel's fade. The base Appear activates the
 * object before the punch and the map start. The play button only raises an event.
 */
#include "ui/panels/PlayMenuLevelInfoPanel.h"

#include <string>

#include "engine/core/SaturatingInt.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "ui/panels/LevelMap.h"

namespace Zu::Managers::Menu {

void PlayMenuLevelInfoPanel::Initialize() { PanelManager::Initialize(); }

void PlayMenuLevelInfoPanel::Appear(Events::EventArgs* eventArgs) {
    // The stored level counts from 0: none stored shows 1, a stored 4 shows 5.
    LevelText->SetMessage("card.level", {std::to_string(Engine::SaturatingAdd(Engine::World::Current().store().GetInt("Level", 0), 1))});
    PanelManager::Appear(eventArgs);
    PunchCard(kPunch);
    if (map) map->Show();
}

// The base returns early on an inactive panel, but the map's Hide and the punch still run.
void PlayMenuLevelInfoPanel::Disappear() {
    PanelManager::Disappear();
    if (map) map->Hide();
    PunchCard(-kPunch);
}

void PlayMenuLevelInfoPanel::PlayButtonClick() {
    MainManager::Instance()->EventManager()->InvokeEvent(Events::EventTypes::PlayButtonClick);
}

void PlayMenuLevelInfoPanel::PunchCard(float strength) {
    punchTween.Kill(true);
    punchTween = Engine::Tweens::PunchScale(transform(), glm::vec3(strength), kPunchDuration, kPunchVibrato, 1.0f);
}

}  // namespace Zu::Managers::Menu
