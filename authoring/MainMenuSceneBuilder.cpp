/*
 * Builds the main menu scene as one object tree: a root with a check component, a camera that
 * paints a gradient, and a canvas with the title and the level panel. Build makes the root first
 * because both helpers parent their object to its transform. The content is only read: colours,
 * texts and scene paths flow from it into the new components.
 */
#include "authoring/MainMenuSceneBuilder.h"

#include <string>
#include <vector>

#include "authoring/GameContent.h"
#include "authoring/MainMenuPanelBuilder.h"
#include "authoring/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/LevelInitializableCheck.h"

namespace {

using Engine::GameObject;

constexpr glm::vec4 kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};

void AddCamera(GameObject& root, const GameContent& content) {
    GameObject* camera = GameObject::Create("Main Camera", &root.transform());
    camera->SetTag(Engine::Camera::kMainCameraTag);
    camera->AddComponent<Engine::Camera>();
    auto* background = camera->AddComponent<Engine::GradientBackground>();
    // The palette must hold at least one entry, since front() on an empty list is undefined. Later
    // entries play no part here.
    const BackgroundPalette::ColorBP& colors = content.palette.colors.front();
    background->material()->SetColor("_TopColor", colors.TopColor);
    background->material()->SetColor("_BottomColor", colors.BottomColor);
}

void AddCanvas(GameObject& root, const GameContent& content) {
    GameObject* canvas = GameObject::Create("MainMenuCanvas", &root.transform());
    auto* layout = canvas->AddComponent<Engine::UI::Canvas>();
    layout->SetSortingOrder(MainMenuSceneBuilder::kCanvasSortingOrder);
    layout->SetScaleMode(Engine::UI::Canvas::ScaleMode::Expand);
    Engine::UI::RectTransform::Of(*canvas);
    auto& title = UiBuild::Element("Title", *canvas, {0.5f, 0.7f}, {0.0f, 0.0f}, {900.0f, 240.0f});
    UiBuild::MessageLabel(title, content.menuLook.texts.loadingTitle, 200.0f, kTitleColor);
    // The names keep the order of the scenes, so the first scene gives the first map entry. With
    // no scenes the list stays empty and the map gets no entries.
    std::vector<std::string> levelNames;
    for (const Zu::Utility::SceneReference& scene : content.levelManager.scenes)
        levelNames.push_back(Zu::Managers::LevelManager::NameFromPath(scene.ScenePath()));
    MainMenuPanelBuilder::Build(*canvas, content.menuLook, levelNames);
}

}  // namespace

void MainMenuSceneBuilder::Build(const GameContent& content) {
    GameObject& root = *GameObject::Create("MainMenu");
    root.AddComponent<Zu::Managers::LevelInitializableCheck>();
    AddCamera(root, content);
    AddCanvas(root, content);
}
