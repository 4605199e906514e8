/*
 * Switches one indicator on when a skill is armed and off on the four other events it listens to.
 * It keeps no flag of its own, so a repeated event just sets the same state again. Both authored
 * pointers are used without a null test and must be assigned before the first event arrives.
 */
#include "skills/SpecialSkillParent.h"

#include "engine/core/GameObject.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "ui/widgets/ZuButton.h"

using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void SpecialSkillParent::Initialize() {
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &SpecialSkillParent::LevelLoaded), false);
    bus->Register(EventTypes::SpecialCandySkillActived,
                  EventHandler(this, &SpecialSkillParent::SpecialCandySkillActived), false);
    bus->Register(EventTypes::SpecialCandySkillUsed, EventHandler(this, &SpecialSkillParent::SpecialCandySkillUsed),
                  false);
    // Loss and win share a handler because it ignores its argument and hides the indicator either
    // way.
    bus->Register(EventTypes::LevelFail, EventHandler(this, &SpecialSkillParent::BoardClosed), false);
    bus->Register(EventTypes::WinGameAndRewardedStart, EventHandler(this, &SpecialSkillParent::BoardClosed), false);
}

void SpecialSkillParent::LevelLoaded(Zu::Managers::Events::EventArgs*) { SkillActivedUI->SetActive(false); }

void SpecialSkillParent::SpecialCandySkillActived(Zu::Managers::Events::EventArgs*) {
    SkillActivedUI->SetActive(true);
    // Arming again while the indicator is already shown leaves it on and repeats the punch.
    SkillActivedUIZuButton->Punch();
}

void SpecialSkillParent::SpecialCandySkillUsed(Zu::Managers::Events::EventArgs*) { SkillActivedUI->SetActive(false); }

// The board takes no placement any more: nothing waits for a node.
void SpecialSkillParent::BoardClosed(Zu::Managers::Events::EventArgs*) { SkillActivedUI->SetActive(false); }
