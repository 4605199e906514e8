/*
 * Animates the x of the circle's size between 0 and the open width recorded in Awake, leaving its
 * y alone. Awake must run before OpenTheCircle, or the circle would open to 0. Both moves share
 * one tween handle, so each starts from the width at which it stopped the other.
 */
#include "ui/effects/LooneyToonsScript.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventRunner.h"

void LooneyToonsScript::Awake() { _ltTransitionWidth = Width(); }

void LooneyToonsScript::CloseTheCircle(float appearTime, bool finishGame) {
    _currentTransitionTween.Kill();
    // The event comes only with completion: a closing tween killed by OpenTheCircle raises neither
    // LevelFinish nor LevelRestart.
    _currentTransitionTween = TweenWidth(0.0f, appearTime).OnComplete([finishGame] {
        if (finishGame)
            Zu::Managers::Events::EventRunner::LevelFinish();
        else
            Zu::Managers::Events::EventRunner::LevelRestart();
    });
}

void LooneyToonsScript::OpenTheCircle(float disappearTime) {
    _currentTransitionTween.Kill();
    _currentTransitionTween = TweenWidth(_ltTransitionWidth, disappearTime);
}

float LooneyToonsScript::Width() const { return looneyToonsTransition->sizeDelta().x; }

void LooneyToonsScript::SetWidth(float width) {
    looneyToonsTransition->SetSizeDelta({width, looneyToonsTransition->sizeDelta().y});
}

Engine::Tween LooneyToonsScript::TweenWidth(float to, float duration) {
    return Engine::Tweens::To([this] { return Width(); }, [this](float width) { SetWidth(width); }, to, duration)
        .SetUnscaledTime()
        .SetTarget(*this);
}
