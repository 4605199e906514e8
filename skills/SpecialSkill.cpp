/*
 * Takes one skill button through buying, arming and returning a charge, with the store as the
 * lasting record. A tap arms, buys or reports a lack of coins, depending on Active, which
 * UpdateButton copies from the store. Code that writes the charge therefore calls UpdateButton
 * afterwards, or the next tap would act on an old value. Board and skill events set the idle state
 * and decide whether a spent charge can still be returned.
 */
#include "skills/SpecialSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/SaturatingInt.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Messages.h"
#include "engine/store/StoreTransaction.h"
#include "framework/core/ICurrencyTable.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/events/PoolIDArgs.h"
#include "framework/events/StringArgs.h"
#include "ui/widgets/ZuButton.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

namespace {

constexpr int kCoins = 0;

Engine::PlayerStore& Store() { return Engine::World::Current().store(); }
Zu::Managers::Events::EventManager& Bus() { return *MainManager::Instance()->EventManager(); }

}  // namespace

void SpecialSkill::Initialize() {
    Zu::Managers::Events::EventManager& bus = Bus();
    bus.Register(EventTypes::LevelLoaded, EventHandler(this, &SpecialSkill::LevelLoaded), false);
    const EventHandler closed(this, &SpecialSkill::BoardClosed);
    bus.Register(EventTypes::LevelFail, closed, false);
    bus.Register(EventTypes::WinGameAndRewardedStart, closed, false);
    const EventHandler changed(this, &SpecialSkill::ArmedSkillChanged);
    bus.Register(EventTypes::SpecialCandySkillActived, changed, false);
    bus.Register(EventTypes::SpecialCandySkillUsed, changed, false);
    infoArgs.value.reserve(Engine::UI::Messages::Current().LongestText({kNoMoneyKey, BoughtMessage}));
}

void SpecialSkill::LevelLoaded(Zu::Managers::Events::EventArgs*) {
    // A skill armed when the level was left stays spent.
    armed = false;
    SetIdle(false);
    CheckLock();
    UpdateButton();
}

void SpecialSkill::BoardClosed(Zu::Managers::Events::EventArgs*) {
    // A charge already placed is not returned, because SpecialCandySkillUsed has cleared the flag
    // by then.
    if (armed) {
        armed = false;
        Store().SetInt(Name, 1);
        UpdateButton();
    }
    SetIdle(true);
}

void SpecialSkill::ArmedSkillChanged(Zu::Managers::Events::EventArgs*) { armed = false; }

void SpecialSkill::SetIdle(bool idle) {
    Idle = idle;
    // IdleObjects may be left null; the lock, unlock, sell and amount objects are used without a
    // test and must be assigned.
    if (IdleObjects) IdleObjects->SetActive(idle);
}

void SpecialSkill::CheckLock() {
    const int level = Store().GetInt("Level", 0);
    // The stored level counts from 0 and LockLevel from 1: with LockLevel 5, a stored 3 means
    // level 4 and stays locked, while 4 means level 5 and unlocks.
    Lock = Engine::SaturatingAdd(level, 1) < LockLevel;
    LockObjects->SetActive(Lock);
    UnlockObjects->SetActive(!Lock);
}

void SpecialSkill::UpdateButton() {
    // Depends on the Lock that CheckLock sets, so LevelLoaded calls that first. While locked,
    // Active and both objects keep their previous state.
    if (Lock) return;
    Active = Store().GetInt(Name, 0) == 1;
    SellObjects->SetActive(!Active);
    AmauntObjects->SetActive(Active);
}

void SpecialSkill::SellButtonClick() {
    if (Lock || Idle) return;
    if (Active) {
        Arm();
    } else if (MainManager::Instance()->CurrencyManager<Zu::Managers::ICurrencyTable>()->CurrencyAmount(kCoins) <
               Price) {
        ShowInfo(kNoMoneyKey);
    } else {
        Buy();
    }
    ZuButton->Punch();
}

// The charge goes the moment the skill is armed, before any node is chosen.
void SpecialSkill::Arm() {
    Zu::Managers::Events::PoolIDArgs args(TargetSpecialCandyPoolID);
    Bus().InvokeEvent(EventTypes::SpecialCandySkillActived, &args);
    // Set after the event, since this object's own ArmedSkillChanged handles it and clears the
    // flag. Set earlier, it would be lost and BoardClosed would not return the charge.
    armed = true;
    Store().SetInt(Name, 0);
    UpdateButton();
}

// The coins and the charge are one commit.
void SpecialSkill::Buy() {
    Engine::StoreTransaction transaction(Store());
    Zu::Managers::Events::EventRunner::SpendCurrency(kCoins, Price, false);
    Store().SetInt(Name, 1);
    UpdateButton();
    if (BoughtMessage.empty()) return;
    ShowInfo(BoughtMessage);
}

void SpecialSkill::ShowInfo(std::string_view key) {
    // One record serves every message, so its text holds only until the next call.
    infoArgs.value.assign(Engine::UI::Messages::Current().View(key));
    Bus().InvokeEvent(EventTypes::InfoTextOpen, &infoArgs);
}
