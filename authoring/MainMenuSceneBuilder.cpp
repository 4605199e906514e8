#include "authoring/MainMenuSceneBuilder.h"

#include "audio/AudioManager.h"
#include "authoring/GameContent.h"
#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/LevelInitializableCheck.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventTypes.h"
#include "ui/widgets/ZuButton.h"

namespace {

using Engine::GameObject;

constexpr glm::vec2 kPlaySize{620.0f, 200.0f};
constexpr glm::vec4 kPlayColor{0.30f, 0.72f, 0.38f, 1.0f};
constexpr glm::vec4 kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};

void PressPlay() {
    Zu::Managers::MainManager* hub = Zu::Managers::MainManager::Instance();
    if (auto* audio = hub->AudioManager()) audio->PlayAudio(AudioID::ButtonClick);
    if (auto* bus = hub->EventManager()) bus->InvokeEvent(Zu::Managers::Events::EventTypes::PlayButtonClick);
}

void AddCamera(GameObject& root, const GameContent& content) {
    GameObject* camera = GameObject::Create("Main Camera", &root.transform());
    camera->SetTag(Engine::Camera::kMainCameraTag);
    camera->AddComponent<Engine::Camera>();
    auto* background = camera->AddComponent<Engine::GradientBackground>();
    const BackgroundPalette::ColorBP& colors = content.palette.colors.front();
    background->material()->SetColor("_TopColor", colors.TopColor);
    background->material()->SetColor("_BottomColor", colors.BottomColor);
}

void AddCanvas(GameObject& root, const GameContent& content) {
    GameObject* canvas = GameObject::Create("MainMenuCanvas", &root.transform());
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::UI::RectTransform::Of(*canvas);
    auto& title = UiBuild::Element("Title", *canvas, {0.5f, 0.7f}, {0.0f, 0.0f}, {900.0f, 240.0f});
    UiBuild::Label(title, content.menuLook.texts.loadingTitle, 200.0f, kTitleColor);
    auto& play = UiBuild::Element("PlayButton", *canvas, {0.5f, 0.3f}, {0.0f, 0.0f}, kPlaySize);
    UiBuild::Picture(play, UiSprites::RoundedRect(kPlaySize, kPlaySize.y * 0.5f), kPlayColor, true);
    auto& label = UiBuild::Element("Label", play.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, kPlaySize);
    UiBuild::Label(label, "PLAY", 110.0f, kTitleColor);
    auto* punch = play.gameObject().AddComponent<ZuButton>();
    play.gameObject().AddComponent<Engine::UI::Button>()->onClick().AddListener([punch] {
        punch->OnClick();
        PressPlay();
    });
}

}  // namespace

void MainMenuSceneBuilder::Build(const GameContent& content) {
    GameObject& root = *GameObject::Create("MainMenu");
    root.AddComponent<Zu::Managers::LevelInitializableCheck>();
    AddCamera(root, content);
    AddCanvas(root, content);
}
