/*
 * Labels the level button from the stored level and forwards its click to the card.
 */
#include "ui/panels/PlayMenuPanel.h"

#include <string>

#include "engine/core/SaturatingInt.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "ui/panels/PlayMenuLevelInfoPanel.h"

namespace Zu::Managers::Menu {

void PlayMenuPanel::Initialize() {
    // Set only here, so a level stored later shows after the next Initialize.
    LevelButtonText->SetMessage("menu.levelButton",
                                {std::to_string(Engine::SaturatingAdd(Engine::World::Current().store().GetInt("Level", 0), 1))});
}

void PlayMenuPanel::LevelButtonClick() { PlayMenuLevelInfoPanel->Appear(nullptr); }

}  // namespace Zu::Managers::Menu
