#pragma once
#include "engine/tween/Tween.h"
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

class LevelMap;

namespace Zu::Managers::Menu {

// The main menu's level card: "LEVEL " and the one-based number of the
// stored level, with the play button, and the level map opened at the
// current level. It bounces in and out with a punch of its scale (game
// time) as it fades.
class PlayMenuLevelInfoPanel : public PanelManager, public IInitializable {
public:
    static constexpr float kPunch = 0.15f;
    static constexpr float kPunchDuration = 0.3f;  // seconds
    static constexpr int kPunchVibrato = 6;

    void Initialize() override;
    void Appear(Events::EventArgs* eventArgs) override;
    void Disappear() override;
    // The play button: the scene-load check picks the level and starts the
    // loading screen.
    void PlayButtonClick();

    Engine::UI::Text* LevelText = nullptr;  // authored
    LevelMap* map = nullptr;                // authored; may be absent

private:
    void PunchCard(float strength);

    Engine::Tween punchTween;
};

}  // namespace Zu::Managers::Menu
