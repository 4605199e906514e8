/*
 * Counts by tweening one stored number and rewriting the text at each step.
 */
#include "ui/widgets/IncrementText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void IncrementText::SetValue(float from, float to) {
    incrementTween.Kill();
    number = from;
    incrementTween = Engine::Tweens::To([this] { return number; }, [this](float v) { Show(v); }, to, duration)
                         .SetEase(ease)
                         .SetUnscaledTime()
                         .SetTarget(*this);
}

void IncrementText::Show(float value) {
    number = value;
    // The cast cuts towards zero: 9.9 shows 9 and -0.5 shows 0.
    myText->SetText(before + std::to_string(static_cast<int>(value)) + after);
}
