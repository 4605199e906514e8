/*
 * Builds the pooled objects of the currency effects and the manager object that goes with them.
 * Each template pairs a name with a function that fills a bare root: the pool component first,
 * then the visible parts, then the effect component, which is handed pointers to those parts. That
 * order matters because the pointers must exist before they are assigned. The manager is made
 * separately, directly in the scene, and is reached through the hub's slot.
 */
#include "authoring/CurrencyFlyTemplates.h"

#include <glm/glm.hpp>

#include "authoring/LookMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/pool/PoolElement.h"
#include "ui/effects/CurrencyDropElementController.h"
#include "ui/effects/CurrencyDropManager.h"
#include "ui/effects/CurrencyDropText.h"
#include "ui/effects/CurrencyFlyIcon.h"

namespace {

using Engine::GameObject;

// Interface sizes in canvas units (the counter's icon is 96).
constexpr float kIconSize = 96.0f;
// The height leaves room for one line at font size 84, not two.
constexpr glm::vec2 kTextSize{260.0f, 110.0f};
constexpr float kTextFontSize = 84.0f;
constexpr glm::vec4 kTextColor{1.0f, 0.93f, 0.45f, 1.0f};

// Pick-up variants, in world units.
constexpr glm::vec4 kDollarColor{0.30f, 0.75f, 0.36f, 1.0f};
constexpr glm::vec4 kDiamondColor{0.45f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kCoinColor{1.0f, 0.78f, 0.20f, 1.0f};

GameObject& DollarVariant(GameObject& root) {
    auto* bill = LookMaterial::AddVisual(root, "Dollar", Engine::MeshBuilder::RoundedBox({0.9f, 0.08f, 0.45f}, 0.04f),
                                         kDollarColor);
    return bill->gameObject();
}

// The stone has two meshes, so they sit under a parent of their own and that parent is returned.
// One entry in dropElements then covers the whole stone, as it does for the single-mesh dollar and
// coin.
GameObject& DiamondVariant(GameObject& root) {
    // Two cones base to base make a cut stone.
    GameObject& diamond = *GameObject::Create("Diamond", &root.transform());
    LookMaterial::AddVisual(diamond, "Crown", Engine::MeshBuilder::Cone(0.32f, 0.18f, 8), kDiamondColor);
    // Shares the 0.32 and the 8 with the crown so that the two rims meet; change them in both
    // calls together. Only the height differs, 0.4 against 0.18, which makes the lower half the
    // deeper one.
    auto* pavilion =
        LookMaterial::AddVisual(diamond, "Pavilion", Engine::MeshBuilder::Cone(0.32f, 0.4f, 8), kDiamondColor);
    // The half turn about X points this cone down. Without it both tips would face the same way.
    pavilion->transform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    return diamond;
}

GameObject& CoinVariant(GameObject& root) {
    auto* coin = LookMaterial::AddVisual(root, "Coin", Engine::MeshBuilder::Cylinder(0.3f, 0.08f, 24), kCoinColor);
    return coin->gameObject();
}

}  // namespace

Engine::Template CurrencyFlyTemplates::FlyingIcon() {
    return {"Currency", [](GameObject& root) {
                root.AddComponent<Zu::Managers::Pool::PoolElement>();
                Engine::UI::RectTransform::Of(root).SetSizeDelta(glm::vec2(kIconSize));
                auto* image = root.AddComponent<Engine::UI::Image>();
                // Keeps an icon that passes over a button from taking the tap meant for it.
                image->SetRaycastTarget(false);
                // The image has no sprite yet; the fly icon component gets the pointer through
                // which one can be set.
                root.AddComponent<CurrencyFlyIcon>()->IconImage = image;
            }};
}

Engine::Template CurrencyFlyTemplates::PickUp() {
    return {"CurrencyDropElement", [](GameObject& root) {
                root.AddComponent<Zu::Managers::Pool::PoolElement>();
                // The controller keeps the variants by position, so the order of the list below
                // has to stay in step with the enum.
                auto* controller = root.AddComponent<CurrencyDropElementController>();
                // In CurrencyDropElement order: Dollar, Diamond, Coin.
                controller->dropElements = {&DollarVariant(root), &DiamondVariant(root), &CoinVariant(root)};
            }};
}

Engine::Template CurrencyFlyTemplates::RewardText() {
    return {"CurrencyText", [](GameObject& root) {
                root.AddComponent<Zu::Managers::Pool::PoolElement>();
                Engine::UI::RectTransform::Of(root).SetSizeDelta(kTextSize);
                auto* text = root.AddComponent<Engine::UI::Text>();
                text->SetFont(Engine::UI::FontLoader::Bold());
                text->SetFontSize(kTextFontSize);
                text->SetColor(kTextColor);
                text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
                // With overflow in both directions a long amount runs past the 260 by 110 box
                // instead of being wrapped or cut. Middle alignment keeps it centred on the box as
                // it grows.
                text->SetHorizontalOverflow(Engine::UI::Text::HorizontalOverflow::Overflow);
                text->SetVerticalOverflow(Engine::UI::Text::VerticalOverflow::Overflow);
                text->SetRaycastTarget(false);
                root.AddComponent<CurrencyDropText>()->TargetText = text;
            }};
}

// The new object belongs to the scene under parent, while the hub and the caller get plain
// pointers to its component. A second call would add another object and point the hub's slot at
// that one.
Zu::Managers::CurrencyDropManager* CurrencyFlyTemplates::AddManager(GameObject& parent,
                                                                    Zu::Managers::MainManager& hub) {
    GameObject* object = GameObject::Create("CurrencyDropManager", &parent.transform());
    auto* manager = object->AddComponent<Zu::Managers::CurrencyDropManager>();
    hub.currencyDropManager = manager;
    return manager;
}
