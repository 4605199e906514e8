/*
 * Plays the press punch through a single tween handle, which Punch replaces and TweenKill ends.
 */
#include "ui/widgets/ZuButton.h"

#include "engine/tween/Tweens.h"

void ZuButton::Punch() {
    punchTween.Kill(true);
    punchTween = Engine::Tweens::PunchScale(transform(), glm::vec3(punch), duration, vibrato, 1.0f)
                     .SetUnscaledTime();
}

void ZuButton::OnClick() { Punch(); }

void ZuButton::TweenKill() { punchTween.Kill(true); }
