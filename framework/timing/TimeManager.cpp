/*
 * Changes the engine's time scale either directly or through one shared tween, which is kept so
 * that the next call can kill it.
 */
#include "framework/timing/TimeManager.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

void TimeManager::SetTime(float timeScale) {
    timeTween.Kill();
    Engine::Time::SetTimeScale(timeScale);
}

void TimeManager::SetTime(float timeScale, float duration, Engine::Ease ease) {
    // Without this an older tween would go on writing the scale alongside the new one.
    timeTween.Kill();
    timeTween = Engine::Tweens::To([] { return Engine::Time::timeScale(); },
                                   [](float scale) { Engine::Time::SetTimeScale(scale); }, timeScale, duration)
                    .SetEase(ease)
                    .SetUnscaledTime();
}
