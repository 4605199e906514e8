#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "ui/effects/CurrencyDropElement.h"

namespace Zu::Managers {

// Turns a reward earned somewhere in the scene into something the player
// sees reach the currency counter, and earns it only when it gets there.
// The objects come from the pool (Currency, CurrencyDropElement and
// CurrencyText); the counters are the game panel's, indexed by currency id
// (an id must index them). Every tween runs in game time.
//
// The hub holds the single instance (MainManager::CurrencyDropManager()).
class CurrencyDropManager : public Engine::Behaviour {
public:
    static constexpr float kFlyTime = 1.0f;        // seconds, icon to counter
    static constexpr float kTextPopTime = 0.5f;
    static constexpr float kTextOvershoot = 5.0f;
    static constexpr float kTextHold = 0.1f;
    static constexpr float kTextShrinkTime = 0.3f;

    // A pick-up object that pops out at startPosition, jumps to the ground
    // and, currencyEndDelay after landing, ends in FlyCurrency (flyCurrency)
    // or a CurrencyText of scale 0.75. targetScale is not used.
    void CurrencyDropElement(::CurrencyDropElement currencyDropElement, const glm::vec3& startPosition,
                             float targetScale, int increasingAmount, int currencyElementId, bool flyCurrency,
                             float currencyEndDelay, float jumpPower, float jumpTime);
    // An icon flying from the screen point of a world position into the
    // counter over kFlyTime; the amount is earned on arrival.
    void FlyCurrency(const glm::vec3& flyPosition, int increasingAmount, int currencyElementId);
    // "+N" popping up to targetScale at the screen point of a world position;
    // the amount is earned once it has popped up, then the text shrinks away.
    void CurrencyText(const glm::vec3& position, int increasingAmount, int currencyElementId, float targetScale);
};

}  // namespace Zu::Managers
