/*
 * Takes one pick-up from pop-in to payout. GetCurrencyDropElement resets the object and starts a
 * scale and a jump, the end of the jump calls Landed, and Landed's timer calls the drop manager.
 * The amount, delay, flag and id travel by value in the callbacks' captures, not in fields. The
 * two tween handles stay on the component so that the next use can end whatever still runs.
 */
#include "ui/effects/CurrencyDropElementController.h"

#include "engine/core/GameObject.h"
#include "engine/rx/Rx.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "ui/effects/CurrencyDropManager.h"

void CurrencyDropElementController::GetCurrencyDropElement(::CurrencyDropElement currencyDropElement,
                                                           const glm::vec3& startPosition, float /*targetScale*/,
                                                           int increasingAmount, float currencyEndDelay,
                                                           bool flyCurrency, int currencyElementId, float jumpPower,
                                                           float jumpTime) {
    // True completes a running tween instead of dropping it. That has to come before the pose is
    // set, because the end values it writes, such as scale 1 and the old landing point, are
    // overwritten below.
    scaleTween.Kill(true);
    jumpTween.Kill(true);
    SetCurrencyDropElement(currencyDropElement);

    Engine::Transform& t = transform();
    t.SetLocalScale(glm::vec3(0.0f));
    t.SetPosition(startPosition);
    t.SetRotation(Engine::Transform::FromEuler({0.0f, Engine::Random::Range(0.0f, kMaxYaw), 0.0f}));
    scaleTween = Engine::Tweens::Scale(t, glm::vec3(1.0f), kPopInTime).SetEase(Engine::Ease::OutSine);

    // Each axis draws its own offset and the ground is y = 0 whatever the start height. From (2,
    // 3, 4) with a = 1 and b = -0.5 the landing is (3, 0, 3.5).
    const float a = Engine::Random::Range(-kScatter, kScatter);
    const float b = Engine::Random::Range(-kScatter, kScatter);
    const glm::vec3 landing(startPosition.x + a, 0.0f, startPosition.z + b);
    jumpTween = Engine::Tweens::Jump(t, landing, jumpPower, 1, jumpTime)
                    .OnComplete([this, increasingAmount, currencyEndDelay, flyCurrency, currencyElementId] {
                        Landed(increasingAmount, currencyEndDelay, flyCurrency, currencyElementId);
                    });
}

void CurrencyDropElementController::SetCurrencyDropElement(::CurrencyDropElement currencyDropElement) {
    const auto shown = static_cast<std::size_t>(currencyDropElement);
    for (std::size_t i = 0; i < dropElements.size(); ++i) dropElements[i]->SetActive(i == shown);
}

void CurrencyDropElementController::Landed(int increasingAmount, float currencyEndDelay, bool flyCurrency,
                                           int currencyElementId) {
    // Owned by this component: a pick-up disabled while it waits earns nothing.
    Engine::Rx::Timer(currencyEndDelay, *this, [this, increasingAmount, flyCurrency, currencyElementId] {
        // Read when the wait ends, not at the landing, and before the object is switched off: the
        // icon or text starts from this point.
        const glm::vec3 position = transform().position();
        auto* drops = Zu::Managers::MainManager::Instance()->CurrencyDropManager();
        if (flyCurrency)
            drops->FlyCurrency(position, increasingAmount, currencyElementId);
        else
            drops->CurrencyText(position, increasingAmount, currencyElementId, kTextScale);
        gameObject().SetActive(false);
    });
}
