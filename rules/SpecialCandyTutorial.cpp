/*
 * Runs as a chain of one-shot bus handlers: each removes its own registration, and the first one
 * registers the next. The member handWaitDisposable holds the hand's current stage, first the
 * delay and then the per-frame follow, so disposing it stops whichever is running.
 */
#include "rules/SpecialCandyTutorial.h"

#include "board/BaseCandyObject.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "rules/TutorialController.h"

using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

namespace {

Zu::Managers::Events::EventManager& Bus() { return *Zu::Managers::MainManager::Instance()->EventManager(); }

}  // namespace

void SpecialCandyTutorial::SpecialCandyTutorialWaitStart() {
    Bus().Register(EventTypes::FormedSpecialCandy, EventHandler(this, &SpecialCandyTutorial::CreateSpecialCandy), true);
}

void SpecialCandyTutorial::CreateSpecialCandy(Zu::Managers::Events::EventArgs* args) {
    // Removed at once, so a second special candy cannot replace the target.
    Bus().Unregister(EventTypes::FormedSpecialCandy, EventHandler(this, &SpecialCandyTutorial::CreateSpecialCandy));
    Bus().Register(EventTypes::SpecialCandyExplosion,
                   EventHandler(this, &SpecialCandyTutorial::SpecialCandyExplosion), true);
    // The cast is unchecked: the event must carry this type, with a node that already holds its
    // candy.
    const auto& info = static_cast<const Zu::Managers::Events::ExplosionNodeInfoArgs&>(*args);
    target = &info.ExplosionNode->GetCandyObject()->gameObject();
    handWaitDisposable = Engine::Rx::Timer(kHandDelay, *this, [this] { ShowAndFollow(); });
}

void SpecialCandyTutorial::ShowAndFollow() {
    TutorialController* tutorial = TutorialController::Current();
    // If the candy is gone by the end of the delay, no hand is shown.
    if (!target) return;
    tutorial->ShowHand(target->transform().position());
    handWaitDisposable = Engine::Rx::EveryUpdate(*this, [this, tutorial] {
        // Once the target is gone the hand stays at its last place until the explosion handler
        // hides it.
        if (target) tutorial->PlaceHand(target->transform().position());
    });
}

void SpecialCandyTutorial::SpecialCandyExplosion(Zu::Managers::Events::EventArgs*) {
    Bus().Unregister(EventTypes::SpecialCandyExplosion,
                     EventHandler(this, &SpecialCandyTutorial::SpecialCandyExplosion));
    // Without this, a pending delay would show the hand after it had been hidden.
    handWaitDisposable.Dispose();
    TutorialController::Current()->HideHand();
}
