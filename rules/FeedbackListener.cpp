/*
 * Throttles explosion starts to one delayed feedback: the first start sets feedbackActive, and the
 * timer it launches clears the flag again.
 */
#include "rules/FeedbackListener.h"

#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "rules/IFeedbackPlayer.h"

namespace {

constexpr double kFeedbackWaitTime = 0.25;

}  // namespace

void FeedbackListener::Initialize() {
    Zu::Managers::MainManager::Instance()->EventManager()->Register(
        Zu::Managers::Events::EventTypes::ExplosionNodeStart, {this, &FeedbackListener::ExplosionNodeStart}, true);
}

void FeedbackListener::ExplosionNodeStart(Zu::Managers::Events::EventArgs*) {
    if (feedbackActive) return;
    feedbackActive = true;
    feedbackWaitDisposable = Engine::Rx::Timer(kFeedbackWaitTime, *this, [this] {
        if (ExplosionCameraShakeFeedback) ExplosionCameraShakeFeedback->PlayFeedbacks();
        // Cleared even when no feedback is assigned; otherwise all later starts would be ignored.
        feedbackActive = false;
    });
}
