#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class RectTransform;
}

// The circle transition: a circle that shrinks to nothing over the screen
// and grows back. The circle is the mask of a full-screen CutoutMaskUI, so
// the scene shows only through it. Both run in unscaled time, so they play
// while the game is paused; a new one stops the running one where it is.
//
// The circle must have point anchors (its width is its size's x); its
// width when the component is created is the open width.
class LooneyToonsScript : public Engine::Behaviour {
public:
    // Closes over appearTime seconds, then raises LevelFinish (finishGame)
    // or LevelRestart.
    void CloseTheCircle(float appearTime, bool finishGame);
    // Opens back to the open width over disappearTime seconds.
    void OpenTheCircle(float disappearTime);

    void Awake() override;

    // Authored.
    Engine::UI::RectTransform* looneyToonsTransition = nullptr;

private:
    float Width() const;
    void SetWidth(float width);
    Engine::Tween TweenWidth(float to, float duration);

    float _ltTransitionWidth = 0.0f;
    Engine::Tween _currentTransitionTween;
};
