#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// A button that punches its own scale when pressed, or when a caller wants
// to draw the eye to it (a task entry counting down, a coin counter). The
// punch runs in unscaled time, so buttons answer while the game is paused.
// The authored layout binds the button's click to OnClick.
class ZuButton : public Engine::Behaviour {
public:
    // Completes a running punch first (the scale snaps back to rest), so
    // quick presses never let the scale drift.
    void Punch();
    void OnClick();
    // Ends the running punch at its rest scale.
    void TweenKill();

    // Authored.
    float punch = 0.1f;     // fraction of the scale, on all three axes
    float duration = 0.3f;  // seconds
    int vibrato = 6;

private:
    Engine::Tween punchTween;
};
