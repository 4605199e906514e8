/*
 * Shows a reward on its way to a currency counter and raises EarnCurrency when the tween that
 * carries it completes. CurrencyDropElement passes the settings to a pooled pick-up, which calls
 * back into FlyCurrency or CurrencyText after its wait. Those two put a pooled interface object at
 * the screen point of the world position, parent it to the counter and tween it. The manager keeps
 * no state of its own: amount and id live in the callbacks, the tween handle on the pooled
 * component.
 */
#include "ui/effects/CurrencyDropManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/core/PoolID.h"
#include "framework/events/EventRunner.h"
#include "framework/pool/PoolingManager.h"
#include "ui/currency/CurrencyUI.h"
#include "ui/effects/CurrencyDropElementController.h"
#include "ui/effects/CurrencyDropText.h"
#include "ui/effects/CurrencyFlyIcon.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/MenuManager.h"

namespace Zu::Managers {

namespace {

// glm's constructor takes w first, so this is the identity rotation.
constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

PoolingManager& Pools() { return *MainManager::Instance()->PoolingManager(); }

// The id is used directly as the index. at() throws for one outside the list, and a negative id
// counts as outside because the cast turns it into a huge index.
Menu::CurrencyUI& Counter(int currencyElementId) {
    return *MainManager::Instance()->MenuManager()->GamePanel()->currencyPanels.at(
        static_cast<std::size_t>(currencyElementId));
}

// Interface elements live in screen pixels, so the pixel is the position.
glm::vec3 ScreenPointOf(const glm::vec3& world) {
    const glm::vec3 pixel = Engine::Camera::main()->WorldToScreenPoint(world);
    return {pixel.x, pixel.y, 0.0f};
}

}  // namespace

void CurrencyDropManager::CurrencyDropElement(::CurrencyDropElement currencyDropElement,
                                              const glm::vec3& startPosition, float targetScale,
                                              int increasingAmount, int currencyElementId, bool flyCurrency,
                                              float currencyEndDelay, float jumpPower, float jumpTime) {
    Engine::GameObject* object =
        Pools().GetGameObjectById(PoolID::CurrencyDropElement, startPosition, kNoRotation, glm::vec3(0.0f));
    // The argument order differs from this method's: the delay and the flag go before the id. int,
    // float and bool convert into each other silently, so a swap would still compile.
    object->GetComponent<CurrencyDropElementController>()->GetCurrencyDropElement(
        currencyDropElement, startPosition, targetScale, increasingAmount, currencyEndDelay, flyCurrency,
        currencyElementId, jumpPower, jumpTime);
}

void CurrencyDropManager::FlyCurrency(const glm::vec3& flyPosition, int increasingAmount, int currencyElementId) {
    Engine::GameObject* object = Pools().GetGameObjectById(PoolID::Currency);
    auto* icon = object->GetComponent<CurrencyFlyIcon>();
    Menu::CurrencyUI& counter = Counter(currencyElementId);
    object->transform().SetPosition(ScreenPointOf(flyPosition));
    icon->IconImage->SetSprite(counter.currencyImage->sprite());
    object->transform().SetParent(&counter.transform(), true);

    // Killed without completing, so the callback of an older flight does not run on the reused
    // icon.
    icon->moveTween.Kill();
    // The end point is a local position, so the icon is parented to the counter before the move
    // starts. The two match when flyCurrencyTargetTransform is a direct child of that counter as
    // well.
    icon->moveTween =
        Engine::Tweens::LocalMove(object->transform(), counter.flyCurrencyTargetTransform->localPosition(), kFlyTime)
            .OnComplete([object, increasingAmount, currencyElementId] {
                object->SetActive(false);
                Events::EventRunner::EarnCurrency(currencyElementId, increasingAmount, false);
            });
}

void CurrencyDropManager::CurrencyText(const glm::vec3& position, int increasingAmount, int currencyElementId,
                                       float targetScale) {
    Engine::GameObject* object = Pools().GetGameObjectById(PoolID::CurrencyText);
    auto* text = object->GetComponent<CurrencyDropText>();
    object->transform().SetLocalScale(glm::vec3(0.0f));
    object->transform().SetPosition(ScreenPointOf(position));
    text->TargetText->SetText(fmt::format("+{}", increasingAmount));
    object->transform().SetParent(&Counter(currencyElementId).transform(), true);

    text->scaleTween.Kill();
    // Two tweens in a chain. The pop takes 0.5 s and then earns the amount; the shrink waits 0.1 s
    // and takes 0.3 s, so the object goes inactive about 0.9 s after the call.
    text->scaleTween = Engine::Tweens::Scale(object->transform(), glm::vec3(targetScale), kTextPopTime)
                           .SetEase(Engine::Ease::OutBack, kTextOvershoot)
                           .OnComplete([text, increasingAmount, currencyElementId] {
                               Events::EventRunner::EarnCurrency(currencyElementId, increasingAmount, false);
                               Engine::GameObject* shown = &text->gameObject();
                               // The handle now holds the shrink, so the Kill above stops
                               // whichever of the two is running when the object is used again.
                               text->scaleTween =
                                   Engine::Tweens::Scale(shown->transform(), glm::vec3(0.0f), kTextShrinkTime)
                                       .SetDelay(kTextHold)
                                       .SetEase(Engine::Ease::InSine)
                                       .OnComplete([shown] { shown->SetActive(false); });
                           });
}

}  // namespace Zu::Managers
