#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/panels/PanelManager.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
}

namespace Zu::Managers::Menu {

// The loading screen. It is authored visible, so the game opens behind it:
// at start-up its bar fills in 0.2 s and it fades out. On LoadSceneStart it
// fades in over a fresh random background, fills the bar and then raises
// LevelFinish (a won level) or LevelRestart; LoadSceneFinish hides it.
// The bar fills in game time.
class LoadingPanel : public PanelManager {
public:
    static constexpr float kFillTime = 0.2f;

    void Initialize() override;
    // Needs a BoolArgs record: whether the level was finished.
    void Appear(Events::EventArgs* args) override;
    // Hides at once, without a fade.
    void Close();

    // Authored; BgSprites must not be empty.
    Engine::UI::Image* ProgressImage = nullptr;
    Engine::UI::Image* BgImage = nullptr;
    std::vector<std::shared_ptr<Engine::Sprite>> BgSprites;

private:
    void ShowRandomBackground();
    // Runs the bar from empty to full, then whenFull.
    void Fill(std::function<void()> whenFull);

    Engine::Tween progressTween;
};

}  // namespace Zu::Managers::Menu
