#pragma once
#include "engine/core/Template.h"

namespace Engine {
class GameObject;
}

namespace Zu::Managers {
class CurrencyDropManager;
class MainManager;
}  // namespace Zu::Managers

// The pooled objects of the currency fly effects and their manager.
//
// Pool table entries (PoolTable):
//   Currency            -> FlyingIcon()  an interface icon (its sprite comes from the counter)
//   CurrencyDropElement -> PickUp()      a 3D pick-up with a dollar, a diamond and a coin variant
//   CurrencyText        -> RewardText()  a bold "+N" interface text
//
// In the manager scene's build, before the hub wakes:
//   CurrencyFlyTemplates::AddManager(sceneRoot, *hub);
// puts a "CurrencyDropManager" object under sceneRoot and fills the hub's slot.
class CurrencyFlyTemplates {
public:
    static Engine::Template FlyingIcon();
    static Engine::Template PickUp();
    static Engine::Template RewardText();

    static Zu::Managers::CurrencyDropManager* AddManager(Engine::GameObject& parent, Zu::Managers::MainManager& hub);
};
