/*
 * Runs a single progress tween and hands the next step to its completion. At start-up that step
 * hides the panel; on a scene load it raises the event that carries the load on, so Appear returns
 * before the bar is full.
 */
#include "ui/panels/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventRunner.h"

namespace Zu::Managers::Menu {

void LoadingPanel::Initialize() {
    PanelManager::Initialize();
    ShowRandomBackground();
    Fill([this] { Disappear(); });
}

void LoadingPanel::Appear(Events::EventArgs* args) {
    const bool levelFinished = static_cast<const Events::BoolArgs&>(*args).value;
    ShowRandomBackground();
    // The flag is copied into the callback, which runs after Appear has returned and so must not
    // read args.
    Fill([levelFinished] {
        if (levelFinished)
            Events::EventRunner::LevelFinish();
        else
            Events::EventRunner::LevelRestart();
    });
    PanelManager::Appear(args);
}

void LoadingPanel::Close() { gameObject().SetActive(false); }

void LoadingPanel::ShowRandomBackground() {
    const int pick = Engine::Random::Range(0, static_cast<int>(BgSprites.size()));
    BgImage->SetSprite(BgSprites[static_cast<std::size_t>(pick)]);
}

void LoadingPanel::Fill(std::function<void()> whenFull) {
    // Only one fill may be live: an Appear within 0.2 s of Initialize would otherwise leave the
    // start-up fill running, and its Disappear would hide the panel during the load.
    progressTween.Kill();
    ProgressImage->SetFillAmount(0.0f);
    progressTween = Engine::UI::UiTweens::FillAmount(*ProgressImage, 1.0f, kFillTime).OnComplete(std::move(whenFull));
}

}  // namespace Zu::Managers::Menu
