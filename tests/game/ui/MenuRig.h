#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "authoring/MenuCanvasBuilder.h"
#include "authoring/MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/prefs/SettingsManager.h"
#include "framework/services/AssetManager.h"
#include "tests/support/GameTexts.h"
#include "tests/support/Harness.h"
#include "tests/support/PointerScript.h"
#include "ui/currency/CurrencyManager.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/MenuManager.h"

namespace TwirlTests {

// The manager scene's menu canvas as the game builds it, under a hub with a
// currency table, the asset registry and the panel delays; the rest of the
// hub's slots stay empty. The screen is the portrait reference size.
class MenuRig {
public:
    static constexpr float kFailDelay = 1.0f;
    static constexpr float kSuccessDelay = 1.5f;

    // One currency (the coins) unless more are given, each with its sign.
    explicit MenuRig(std::vector<std::string> signs = {""}) : pointer(harness.world().input()) {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::UI::SafeArea::Reset();
        TwirlTests::UseGameTexts(harness.world());
        for (std::string& sign : signs) {
            Zu::Managers::Currencies::Currency currency;
            currency.currencySign = std::move(sign);
            currency.currencyImage = MenuCanvasBuilder::CoinSprite(look);
            currencies.currencies.push_back(std::move(currency));
        }
        editor.failPanelAppearTime = kFailDelay;
        editor.successPanelAppearTime = kSuccessDelay;
    }
    ~MenuRig() { Engine::UI::SafeArea::Reset(); }
    MenuRig(const MenuRig&) = delete;
    MenuRig& operator=(const MenuRig&) = delete;

    // Builds the scene; the hub wakes at the end and initialises the menu.
    void Boot() {
        Engine::World& world = harness.world();
        world.BeginConstruction();
        Engine::GameObject* root = Engine::GameObject::Create("ManagerScene");
        hub = root->AddComponent<Zu::Managers::MainManager>();
        hub->editorGameSettings = &editor;
        hub->currencyManager = &currencies;
        hub->assetManager = &assets;
        hub->settingsManager = &settings;
        menu = MenuCanvasBuilder::Build(*root, look, assets);
        world.EndConstruction();
    }

    Zu::Managers::Events::EventManager& Bus() { return *hub->EventManager(); }
    void Raise(Zu::Managers::Events::EventTypes type, Zu::Managers::Events::EventArgs* args = nullptr) {
        Bus().InvokeEvent(type, args);
    }
    void LevelLoaded(::LoadSceneType type) {
        Zu::Managers::Events::LevelLoadedArgs args(type, 1, 12, false, false, false);
        Raise(Zu::Managers::Events::EventTypes::LevelLoaded, &args);
    }
    void LoadSceneStart(bool levelFinished) {
        Zu::Managers::Events::BoolArgs args(levelFinished);
        Raise(Zu::Managers::Events::EventTypes::LoadSceneStart, &args);
    }

    Zu::Managers::Menu::GamePanel& Game() { return *menu->GamePanel(); }
    static float AlphaOf(const Zu::Managers::Menu::PanelManager& panel) { return panel.canvasGroup->alpha(); }
    static bool Shown(const Zu::Managers::Menu::PanelManager& panel) {
        return panel.gameObject().activeSelf() && panel.canvasGroup->alpha() == 1.0f;
    }
    int Coins() const { return currencies.currencies[0].currencyAmount; }

    // Taps the middle of a named object below `under`, as a finger would,
    // and runs the frame that delivers it.
    void Tap(Engine::GameObject& under, const std::string& name) {
        Engine::Transform* found = FindBelow(under.transform(), name);
        ASSERT_NE(found, nullptr) << name;
        pointer.Tap(Engine::UI::RectTransform::Of(found->gameObject()).screenRect().center());
        harness.Step();
    }

    Engine::Harness harness;
    Engine::PointerScript pointer;
    MenuLook look;
    Zu::Managers::CurrencyManager currencies;
    Zu::Managers::AssetManager assets;
    Zu::Managers::SettingsManager settings;
    Zu::Managers::EditorGameSettings editor;
    Zu::Managers::MainManager* hub = nullptr;
    Zu::Managers::MenuManager* menu = nullptr;

private:
    static Engine::Transform* FindBelow(Engine::Transform& parent, const std::string& name) {
        for (Engine::Transform* child : parent.children()) {
            if (child->gameObject().name() == name) return child;
            if (Engine::Transform* found = FindBelow(*child, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace TwirlTests
