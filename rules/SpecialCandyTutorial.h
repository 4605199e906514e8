#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rx/Subscription.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Events {
class EventArgs;
}

// The second step of the first level's tutorial: once started, the first
// special candy formed gets the hand 0.5 s later, and the hand follows it
// every frame until any special candy explodes (an explosion within the
// 0.5 s cancels the hand before it shows). Each step runs once.
class SpecialCandyTutorial : public Engine::Behaviour {
public:
    static constexpr double kHandDelay = 0.5;

    // Waits for the next FormedSpecialCandy.
    void SpecialCandyTutorialWaitStart();
    // FormedSpecialCandy (an ExplosionNodeInfoArgs naming the new candy's node).
    void CreateSpecialCandy(Zu::Managers::Events::EventArgs* args);
    void SpecialCandyExplosion(Zu::Managers::Events::EventArgs* args);

private:
    void ShowAndFollow();

    Engine::Subscription handWaitDisposable;
    Engine::Ref<Engine::GameObject> target;
};
