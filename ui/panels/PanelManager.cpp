/*
 * Shows and hides a panel by fading its canvas group, with pointer input and the active flag
 * switched around the fade. SetAlpha is the one way to the shared tween, so the latest fade
 * replaces both the running one and its stored completion. Initialize has to come first, because
 * the fades use canvasGroup unchecked.
 */
#include "ui/panels/PanelManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Zu::Managers::Menu {

void PanelManager::Initialize() { canvasGroup = gameObject().GetComponent<Engine::UI::CanvasGroup>(); }

void PanelManager::Appear(Events::EventArgs*) {
    gameObject().SetActive(true);
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetInteractable(true);
    SetAlpha(1.0f, appearTime, [] {});
}

void PanelManager::Disappear() {
    // A repeated call during the fade out still passes this test and restarts the fade over the
    // full disappearTime.
    if (!gameObject().activeSelf()) return;
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    SetAlpha(0.0f, disappearTime, [this] { gameObject().SetActive(false); });
}

void PanelManager::SetAlpha(float targetValue, float targetTime, std::function<void()> completedAction) {
    alphaTween.Kill();
    alphaDone = std::move(completedAction);
    // Starts from the group's own alpha: an Appear at 0.4 runs from 0.4 to 1 over the whole
    // appearTime.
    alpha = canvasGroup->alpha();
    alphaTween = Engine::Tweens::To([this] { return alpha; },
                                    [this](float value) {
                                        alpha = value;
                                        canvasGroup->SetAlpha(alpha);
                                    },
                                    targetValue, targetTime)
                     .SetUnscaledTime()
                     .SetTarget(*this)
                     .OnComplete([this] {
                         // Taken out first: the action may start the next fade.
                         const std::function<void()> done = std::move(alphaDone);
                         // A moved-from std::function is left unspecified, so it is emptied
                         // explicitly.
                         alphaDone = nullptr;
                         if (done) done();
                     });
}

}  // namespace Zu::Managers::Menu
