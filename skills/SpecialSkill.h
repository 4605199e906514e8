#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"
#include "framework/core/PoolID.h"
#include "framework/events/StringArgs.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Events {
class EventArgs;
}

class ZuButton;

// One button of the skill bar: sells a charge of a special candy and arms
// it. Locked below LockLevel; unlocked it costs Price coins, which buys one
// charge kept in the store under Name (1 held, 0 or absent none). A tap with
// a charge held spends it at once and arms the skill (the board's selection
// then places the candy on the next tapped node); a tap without one buys a
// charge, or says "NO MONEY" when the coins are short. A bought charge says
// so (BoughtMessage, through the information text). A second tap after
// buying is what arms it.
//
// Lives on the menu canvas and is initialised once; it does nothing until
// the first LevelLoaded, which (like every later one) refreshes the lock and
// the charge display.
//
// Idle from the loss or the start of the win sequence until the next level
// load: the board takes no placement then, so a tap neither sells, arms nor
// spends, IdleObjects shows it, and a charge armed but not yet placed when
// the board closed is given back.
class SpecialSkill : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    static constexpr const char* kNoMoneyKey = "skills.noMoney";  // "NO MONEY" in English

    // Registers LevelLoaded for the whole run.
    void Initialize() override;
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    // Lock from the stored "Level" (0-based); shows the lock or unlock objects.
    void CheckLock();
    // Unlocked only: reads the charge and shows the price or the amount.
    void UpdateButton();
    // Bound to the button's click.
    void SellButtonClick();
    // LevelFail and WinGameAndRewardedStart: the board stops taking placements.
    void BoardClosed(Zu::Managers::Events::EventArgs* args);
    // Any skill armed (this one included, just before it marks itself) or
    // placed: a charge of this one is no longer waiting.
    void ArmedSkillChanged(Zu::Managers::Events::EventArgs* args);

    bool Lock = false;
    bool Active = false;
    bool Idle = false;
    // Authored.
    PoolID TargetSpecialCandyPoolID = PoolID::BombCandy;
    std::string Name;
    int LockLevel = 1;
    int Price = 100;
    std::string BoughtMessage;  // the message key shown when a charge is bought; none when empty
    Engine::GameObject* LockObjects = nullptr;
    Engine::GameObject* UnlockObjects = nullptr;
    Engine::GameObject* SellObjects = nullptr;
    Engine::GameObject* AmauntObjects = nullptr;
    Engine::GameObject* IdleObjects = nullptr;  // shown while idle
    ::ZuButton* ZuButton = nullptr;

private:
    void Arm();
    void Buy();
    void ShowInfo(std::string_view key);
    void SetIdle(bool idle);

    bool armed = false;  // this skill's spent charge waits for its node
    // The info line's record, kept with room for either of its messages.
    Zu::Managers::Events::StringArgs infoArgs{std::string()};
};
