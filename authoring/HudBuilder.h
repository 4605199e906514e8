#pragma once
#include "authoring/MenuLook.h"

namespace Zu::Managers::Menu {
class GamePanel;
}

class DownInfoPanel;
class FirstGoalInfo;
class InfoText;
class TaskUISystem;
class TeachingLine;
class UpInfoPanel;
class WinGameInfoPanel;

// Builds the level HUD on the game panel, laid out for a phone in portrait:
// the top panel ("UpInfoPanel") under the currency row, inside the safe
// area, with the moves badge ("MovesText") on the left and the task list
// ("TaskList", look.hud.taskEntries entries "Task<i>") on the right; the
// bottom tray ("DownInfoPanel") behind the skill bar; the goal card
// ("FirstGoalInfo") over the board; the teaching line ("TeachingLine"),
// the message pill ("InfoText") and the
// win banner with its confetti ("WinGameInfoPanel") where look.hud's
// placements put them. Every panel starts
// hidden; all are IInitializable, so the menu manager initialises them.
//
// Usage, while building the menu canvas, after the game panel:
//
//   HudBuilder::Build(*menu->gamePanel, look);
//
// The HUD goes under the game panel's other children, so its counters,
// settings button and the pieces added later draw over it.
class HudBuilder {
public:
    struct Hud {
        UpInfoPanel* upInfoPanel = nullptr;
        DownInfoPanel* downInfoPanel = nullptr;
        FirstGoalInfo* firstGoalInfo = nullptr;
        InfoText* infoText = nullptr;
        TeachingLine* teachingLine = nullptr;
        WinGameInfoPanel* winGameInfoPanel = nullptr;
        TaskUISystem* taskUISystem = nullptr;
    };

    static Hud Build(Zu::Managers::Menu::GamePanel& gamePanel, const MenuLook& look);
};
