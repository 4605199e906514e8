#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "ui/effects/CurrencyDropElement.h"

namespace Engine {
class GameObject;
}

// The pooled currency pick-up: pops in, jumps to the ground within 1.5 units
// of where it appeared, waits, then hands over to a flying icon or a "+N"
// text and goes back to the pool. Disabled before its wait is over, it does
// neither and nothing is earned.
class CurrencyDropElementController : public Engine::Behaviour {
public:
    static constexpr float kScatter = 1.5f;      // landing spread on each horizontal axis
    static constexpr float kMaxYaw = 170.0f;     // degrees
    static constexpr float kPopInTime = 0.1f;    // seconds
    static constexpr float kTextScale = 0.75f;

    // targetScale is accepted for the callers' sake and not used.
    void GetCurrencyDropElement(::CurrencyDropElement currencyDropElement, const glm::vec3& startPosition,
                                float targetScale, int increasingAmount, float currencyEndDelay, bool flyCurrency,
                                int currencyElementId, float jumpPower, float jumpTime);
    // Shows exactly the variant at that index; an index past the list hides them all.
    void SetCurrencyDropElement(::CurrencyDropElement currencyDropElement);

    // Authored: one variant per CurrencyDropElement value, in value order.
    std::vector<Engine::GameObject*> dropElements;

private:
    // After the landing: waits, then hands the reward over and retires.
    void Landed(int increasingAmount, float currencyEndDelay, bool flyCurrency, int currencyElementId);

    Engine::Tween scaleTween;
    Engine::Tween jumpTween;
};
