/*
 * On a win, turns the moves left into stars, stores them under the level's name and passes them to
 * the win panel. The move count comes from the level's own listener, which must still be present
 * when the event arrives.
 */
#include "rules/LevelStars.h"

#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "engine/core/World.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/scenes/LevelManager.h"
#include "rules/LevelWinLoseListener.h"
#include "rules/StarRating.h"
#include "ui/panels/WinStars.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void LevelStars::Initialize() {
    MainManager::Instance()->EventManager()->Register(
        EventTypes::WinGameAndRewardedStart, EventHandler(this, &LevelStars::WinGameAndRewardedStart), false);
}

std::string LevelStars::CurrentLevelName() {
    return Zu::Managers::LevelManager::NameFromPath(MainManager::Instance()->LastLoadedScene());
}

void LevelStars::WinGameAndRewardedStart(Zu::Managers::Events::EventArgs*) {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    // Returning here stores nothing and leaves lastStars at its earlier value.
    if (!refs || !refs->LevelWinLoseListener) return;
    const LevelData& level = *MainManager::Instance()->DataManager()->GetLevelData();
    lastStars = StarRating::Of(refs->LevelWinLoseListener->GetMoveCount(), level);
    StarRating::Keep(Engine::World::Current().store(), CurrentLevelName(), lastStars);
    // The rating is stored by now, so a missing star row costs only the display.
    if (winStars) winStars->SetEarned(lastStars);
}
