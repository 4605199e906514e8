/*
 * Drives the move counter from bus events. SetMoveInfo compares the incoming count with the last
 * one shown and settles the warning state before it picks the punch strength and the sound.
 * LevelLoaded resets that state for a new level, and the win event turns the warning off until the
 * next load.
 */
#include "ui/hud/UpInfoPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioID.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"
#include "ui/widgets/ZuButton.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void UpInfoPanel::Initialize() {
    PanelManager::Initialize();
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &UpInfoPanel::LevelLoaded), false);
    bus->Register(EventTypes::GamePanelsOpen, EventHandler(this, &UpInfoPanel::UpPanelOpen), false);
    bus->Register(EventTypes::SetMoveInfo, EventHandler(this, &UpInfoPanel::SetMoveInfo), false);
    bus->Register(EventTypes::WinGameAndRewardedStart, EventHandler(this, &UpInfoPanel::WinGameAndRewardedStart),
                  false);
}

void UpInfoPanel::UpPanelOpen(EventArgs*) { Appear(nullptr); }

void UpInfoPanel::LevelLoaded(EventArgs*) {
    Disappear();
    warnings = true;
    shownMoves = -1;
    SetWarning(false);
}

void UpInfoPanel::SetMoveInfo(EventArgs* args) {
    const int moves = static_cast<const Zu::Managers::Events::IntArgs&>(*args).value;
    MovesText->SetText(std::to_string(moves));
    // A move counts as spent only if a count was already shown and the new one is lower, so the
    // first count after a load (shownMoves is -1) or a rise plays no warning. With warningMoves at
    // 5, going from 6 to 5 plays it.
    const bool spent = shownMoves >= 0 && moves < shownMoves;
    shownMoves = moves;
    SetWarning(warnings && moves <= warningMoves);
    MovesTextZuButton->punch = warning ? warningPunch : punch;
    MovesTextZuButton->Punch();
    if (warning && spent)
        if (auto* audio = Zu::Managers::MainManager::Instance()->AudioManager()) audio->PlayAudio(AudioID::Warning);
}

void UpInfoPanel::WinGameAndRewardedStart(EventArgs*) {
    // Dropping the flag as well keeps a later SetMoveInfo, say with 3 moves, from turning the
    // badge back.
    warnings = false;
    SetWarning(false);
}

void UpInfoPanel::SetWarning(bool on) {
    warning = on;
    if (MovesBadge) MovesBadge->SetColor(on ? warningColor : badgeColor);
}
