/*
 * Displays an amount with its sign, either at once or through a count that runs frame by frame.
 * Both paths write currencyAmount and then the text, so a new count starts from whatever is on
 * screen.
 */
#include "ui/currency/CurrencyUI.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/rx/Rx.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zu::Managers::Menu {

void CurrencyUI::Initialize(std::shared_ptr<Engine::Sprite> currencyIcon, std::string sign, int amount) {
    currencyImage->SetSprite(std::move(currencyIcon));
    // The sign must be in place before SetCurrency, which writes it into the text.
    currencySign = std::move(sign);
    SetCurrency(amount);
}

void CurrencyUI::SetCurrency(int nextAmount) {
    if (nextAmount != currencyAmount) PunchAnimation();
    currencyAmount = nextAmount;
    ShowText();
}

void CurrencyUI::SetCurrencyIncremental(int nextAmount) {
    // The old count has to stop first, or two routines would pull the same amount towards
    // different targets.
    incrementRoutine.Dispose();
    PunchAnimation();
    MoneyChangeRoutine(nextAmount);
}

void CurrencyUI::PunchAnimation() {
    punchTween.Kill(true);
    punchTween = Engine::Tweens::PunchScale(*punchAnimationParent, glm::vec3(punch), punchDuration, vibrato, 1.0f);
}

void CurrencyUI::MoneyChangeRoutine(int nextAmount) {
    countProgress = 0.0f;
    countStartFrame = Engine::Time::frameCount();
    // The first step shows the start; the end test waits for the next frame.
    CountStep(nextAmount);
    // The callback disposes its own subscription, which exists only after the callback is built;
    // the shared pointer lets it reach the value assigned later.
    auto routine = std::make_shared<Engine::Subscription>();
    *routine = Engine::Rx::EveryUpdate(*this, [this, nextAmount, routine] {
        // Once per frame, though the routine may start before this frame's pass.
        if (Engine::Time::frameCount() == countStartFrame) return;
        if (countProgress >= 1.0f) {
            routine->Dispose();
            // Steps truncate to whole numbers and can stop short, so the exact amount is set here.
            SetCurrency(nextAmount);
            return;
        }
        CountStep(nextAmount);
    });
    incrementRoutine = *routine;
}

void CurrencyUI::CountStep(int nextAmount) {
    const float t = std::clamp(countProgress, 0.0f, 1.0f);
    // From 0 to 100 with frames of 0.125 s, the count shows 0, 25, 62 and 90, and then SetCurrency
    // sets 100.
    currencyAmount = static_cast<int>(static_cast<float>(currencyAmount) +
                                      t * static_cast<float>(nextAmount - currencyAmount));
    ShowText();
    countProgress += 2.0f * Engine::Time::deltaTime();
}

void CurrencyUI::ShowText() { currencyAmountText->SetText(std::to_string(currencyAmount) + currencySign); }

}  // namespace Zu::Managers::Menu
