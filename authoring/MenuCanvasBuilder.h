#pragma once
#include <memory>

#include "authoring/MenuLook.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Zu::Managers {
class AssetManager;
class MenuManager;
}  // namespace Zu::Managers

// Builds the menu canvas of the manager scene, laid out for a phone in
// portrait (1080 x 1920 reference): the game panel (currency counters top
// left, settings button top right, inside the safe area), the fail and win
// cards over a dimmed backdrop, and the loading screen, which starts shown.
// Texts, colours and fade times come from the look (MenuLookLoader).
//
// Usage, inside the manager scene's build and before the hub wakes:
//
//   MenuManager* menu = MenuCanvasBuilder::Build(sceneRoot, look, *assetManager);
//
// It puts a root "MenuCanvas" (Canvas + MenuManager) under parent, which
// must be unmoved and unscaled, and adds the currency counter template under
// "CurrencyUI" to assets.prefabData (the canvas keeps the template alive);
// the asset manager indexes it when the hub initialises it. The hub finds
// the MenuManager by itself. The level HUD goes on the game panel
// (HudBuilder) and the settings overlay, which the settings button opens,
// over it (SettingsPanelBuilder).
//
// The objects are named for tools and tests: "GamePanel", "FailPanel",
// "WinPanel", "LoadingPanel", "SettingsButton", "RestartButton" and
// "NextButton" (the card buttons), "CurrencyParent".
class MenuCanvasBuilder {
public:
    static Zu::Managers::MenuManager* Build(Engine::GameObject& parent, const MenuLook& look,
                                            Zu::Managers::AssetManager& assets);
    // The coin picture in the look's colours, for the currency table's icon.
    static std::shared_ptr<Engine::Sprite> CoinSprite(const MenuLook& look);
};
