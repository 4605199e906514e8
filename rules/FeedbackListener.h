#pragma once
#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "framework/core/IInitializable.h"

class IFeedbackPlayer;

namespace Zu::Managers::Events {
class EventArgs;
}

// Shakes the camera when explosions start, at most once per quarter second:
// a burst of starts gives one shake, 0.25 s after the first of them, and the
// starts during that wait are absorbed. A level component; leaving the level
// drops a pending shake.
class FeedbackListener : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Registers ExplosionNodeStart until the level ends.
    void Initialize() override;
    void ExplosionNodeStart(Zu::Managers::Events::EventArgs* args);

    // Authored: the camera-shake feedback to play.
    IFeedbackPlayer* ExplosionCameraShakeFeedback = nullptr;

private:
    Engine::Subscription feedbackWaitDisposable;
    bool feedbackActive = false;
};
