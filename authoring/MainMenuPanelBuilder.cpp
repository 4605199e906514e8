#include "authoring/MainMenuPanelBuilder.h"

#include "authoring/HudBuild.h"
#include "authoring/HudSprites.h"
#include "authoring/UiSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PlayMenuLevelInfoPanel.h"
#include "ui/panels/PlayMenuPanel.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Zu::Managers::Menu::PlayMenuLevelInfoPanel;
using Zu::Managers::Menu::PlayMenuPanel;

constexpr glm::vec2 kLevelButtonSize{620.0f, 200.0f};
constexpr glm::vec2 kCardSize{820.0f, 600.0f};
constexpr glm::vec2 kCardAnchor{0.5f, 0.53f};  // above the level button, which the backdrop dims
constexpr glm::vec2 kBackdropSize{4000.0f, 6000.0f};  // beyond any screen around the card
constexpr glm::vec2 kPlaySize{560.0f, 180.0f};
constexpr float kCloseSize = 120.0f;

const glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};

PlayMenuLevelInfoPanel& LevelCard(GameObject& parent, const MenuLook& look) {
    RectTransform& rect = UiBuild::Element("LevelCard", parent, kCardAnchor, {0.0f, 0.0f}, kCardSize);
    auto& panel = HudBuild::PanelElement<PlayMenuLevelInfoPanel>(rect, look.hud.levelInfoPanel);
    GameObject& card = rect.gameObject();
    // The scene's initialisation pass reaches active objects only: the card
    // waits active but invisible and out of the pointer's way.
    auto* group = card.GetComponent<Engine::UI::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    card.SetActive(true);
    // A tap beside the card closes it.
    RectTransform& backdrop = UiBuild::Element("Backdrop", card, {0.5f, 0.5f}, {0.0f, 0.0f}, kBackdropSize);
    UiBuild::Picture(backdrop, nullptr, look.colors.backdrop, true);
    backdrop.gameObject().AddComponent<Engine::UI::Button>()->onClick().AddListener([p = &panel] { p->Disappear(); });
    UiBuild::Picture(UiBuild::Element("Shadow", card, {0.5f, 0.5f}, {0.0f, -18.0f}, kCardSize),
                     UiSprites::RoundedRect(kCardSize, 56.0f), kShadow);
    UiBuild::Picture(UiBuild::Stretched("Body", card), UiSprites::RoundedRect(kCardSize, 56.0f), look.colors.card,
                     true);
    panel.LevelText = &UiBuild::Label(UiBuild::Element("LevelText", card, {0.5f, 1.0f}, {0.0f, -170.0f}, {760.0f, 160.0f}),
                                      "LEVEL 1", 120.0f, look.colors.bodyText);
    panel.LevelText->SetBestFit(true, 120.0f * UiBuild::kSmallestFit);
    RectTransform& play = HudBuild::LabelledButton("PlayButton", card, {0.5f, 0.0f}, {0.0f, 150.0f}, kPlaySize,
                                                   look.hud.texts.playButton, 90.0f, look.hud.colors.playButton,
                                                   look.colors.buttonText)
                              .button;
    HudBuild::PunchButton(play, [p = &panel] { p->PlayButtonClick(); });
    RectTransform& close = UiBuild::Element("LevelCardCloseButton", card, {1.0f, 1.0f}, {-30.0f, -30.0f},
                                            glm::vec2(kCloseSize));
    UiBuild::Picture(close, UiSprites::Circle(128), look.hud.colors.closeButton, true);
    UiBuild::Picture(UiBuild::Stretched("Icon", close.gameObject()), HudSprites::Cross(96), glm::vec4(1.0f));
    HudBuild::PunchButton(close, [p = &panel] { p->Disappear(); });
    return panel;
}

}  // namespace

PlayMenuPanel& MainMenuPanelBuilder::Build(GameObject& canvas, const MenuLook& look) {
    GameObject& root = UiBuild::Stretched("PlayMenu", canvas).gameObject();
    auto* menu = root.AddComponent<PlayMenuPanel>();
    const HudBuild::Labelled button =
        HudBuild::LabelledButton("LevelButton", root, {0.5f, 0.3f}, {0.0f, 0.0f}, kLevelButtonSize, "menu.levelButton", 100.0f,
                                 look.hud.colors.levelButton, look.colors.goldText);
    menu->LevelButtonText = &button.label;
    HudBuild::PunchButton(button.button, [menu] { menu->LevelButtonClick(); });
    menu->PlayMenuLevelInfoPanel = &LevelCard(root, look);
    return *menu;
}
