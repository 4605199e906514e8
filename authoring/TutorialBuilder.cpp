/*
 * Makes the tutorial's objects and links them up: BuildOverlay adds a controller and its hidden
 * hand under the game panel, and BuildLevel adds the dim background and the two tutorial
 * components under a level root. The halves share no pointers here, so either can be built without
 * the other.
 */
#include "authoring/TutorialBuilder.h"

#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rules/SpecialCandyTutorial.h"
#include "rules/Tutorial0.h"
#include "rules/TutorialController.h"
#include "ui/panels/GamePanel.h"
#include "ui/widgets/ZuButton.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

constexpr glm::vec2 kHandSize{150.0f, 150.0f};
constexpr int kBackgroundSortingOrder = -10;  // under the menu canvas
const glm::vec4 kHand{1.0f, 0.94f, 0.82f, 0.95f};
const glm::vec4 kHandRing{1.0f, 1.0f, 1.0f, 0.6f};
const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.35f};

// A finger tip over a ring: the ring's centre is the point tapped.
GameObject& Hand(GameObject& overlay) {
    RectTransform& hand = UiBuild::Element("TapToTutorial", overlay, {0.5f, 0.5f}, {0.0f, 0.0f}, kHandSize);
    UiBuild::Picture(hand, UiSprites::Circle(128), kHandRing);
    // The finger is 150 long and centred 60 down, so its tip ends 15 above the ring's centre and
    // just right of it, with the rest pointing down and away from the tapped spot.
    RectTransform& tip = UiBuild::Element("Finger", hand.gameObject(), {0.5f, 0.5f}, {40.0f, -60.0f}, {70.0f, 150.0f});
    UiBuild::Picture(tip, UiSprites::RoundedRect({70.0f, 150.0f}, 35.0f), kHand);
    hand.gameObject().AddComponent<ZuButton>();
    hand.gameObject().SetActive(false);
    return hand.gameObject();
}

}  // namespace

TutorialController& TutorialBuilder::BuildOverlay(Zu::Managers::Menu::GamePanel& gamePanel) {
    GameObject& overlay = UiBuild::Stretched("TutorialOverlay", gamePanel.gameObject()).gameObject();
    auto* controller = overlay.AddComponent<TutorialController>();
    controller->TapToTutorial = &Hand(overlay);
    // The hand is listed here as well as in its own field; it is the only object the overlay
    // holds.
    controller->AllObject = {controller->TapToTutorial};
    gamePanel.TutorialController = controller;
    return *controller;
}

Tutorial0& TutorialBuilder::BuildLevel(GameObject& levelRoot, RotateButton& tutorialButton) {
    GameObject* background = GameObject::Create("TutorialBgCanvas", &levelRoot.transform());
    background->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kBackgroundSortingOrder);
    UiBuild::Picture(UiBuild::Stretched("Dim", *background), nullptr, kDim);

    GameObject* object = GameObject::Create("Tutorial0", &levelRoot.transform());
    // Added before Tutorial0 so that it exists when it is handed over below; both sit on the same
    // object.
    auto* next = object->AddComponent<SpecialCandyTutorial>();
    auto* tutorial = object->AddComponent<Tutorial0>();
    tutorial->SetTutorialButton(&tutorialButton);
    tutorial->SetTutorialBgCanvasObject(background);
    tutorial->SetSpecialCandyTutorial(next);
    return *tutorial;
}
