#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Zu::Managers::Menu {

// One currency counter of the game panel: icon, amount and sign. A change
// punches the counter; an incremental one also counts up over about half a
// second of game time, easing in because each frame starts from the amount
// already shown.
class CurrencyUI : public Engine::Behaviour {
public:
    void Initialize(std::shared_ptr<Engine::Sprite> currencyIcon, std::string currencySign, int currencyAmount);
    // Shows nextAmount at once; punches only when it differs from the shown one.
    void SetCurrency(int nextAmount);
    // Punches and counts up (or down) from the amount shown now; a running
    // count is replaced.
    void SetCurrencyIncremental(int nextAmount);
    void PunchAnimation();
    // Starts the per-frame count towards nextAmount; its first step runs now.
    void MoneyChangeRoutine(int nextAmount);

    int ShownAmount() const { return currencyAmount; }

    // Authored.
    Engine::UI::Text* currencyAmountText = nullptr;
    Engine::UI::Image* currencyImage = nullptr;
    Engine::Transform* flyCurrencyTargetTransform = nullptr;  // where flying coins land
    Engine::Transform* punchAnimationParent = nullptr;

private:
    void ShowText();
    // One frame of the count: closes part of the gap, then moves the clock on.
    void CountStep(int nextAmount);

    float punch = 0.2f;
    float punchDuration = 0.5f;
    int vibrato = 6;
    std::string currencySign;
    int currencyAmount = 0;
    float countProgress = 0.0f;
    std::uint64_t countStartFrame = 0;
    Engine::Subscription incrementRoutine;
    Engine::Tween punchTween;
};

}  // namespace Zu::Managers::Menu
