#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Sets the engine's time scale, at once or eased in real time. Either call
// stops a running time-scale tween first, so the last call wins.
class TimeManager {
public:
    static void SetTime(float timeScale);
    // Runs in unscaled time, so it keeps going while it slows the game to 0.
    static void SetTime(float timeScale, float duration, Engine::Ease ease);

private:
    static inline thread_local Engine::Tween timeTween;
};
