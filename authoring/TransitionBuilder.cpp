/*
 * Builds a black cover with a round hole in it: the circle acts as an invisible mask, the cutout
 * is drawn where that mask is not, and the returned script is given the circle, whose size decides
 * how much of the screen stays visible.
 */
#include "authoring/TransitionBuilder.h"

#include <glm/glm.hpp>

#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/CutoutMaskUI.h"
#include "ui/effects/LooneyToonsScript.h"

namespace {

constexpr int kCirclePixels = 512;
constexpr glm::vec4 kCoverColor{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

LooneyToonsScript* TransitionBuilder::Build(Engine::GameObject& parent) {
    Engine::GameObject& canvasObject = *Engine::GameObject::Create("TransitionCanvas", &parent.transform());
    canvasObject.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    Engine::UI::RectTransform::Of(canvasObject);

    Engine::UI::RectTransform& circle =
        UiBuild::Element("Circle", canvasObject, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kOpenWidth));
    UiBuild::Picture(circle, UiSprites::Circle(kCirclePixels), glm::vec4(1.0f));
    // The mask takes its shape from the circle's picture, so the picture is hidden here and not
    // left out.
    circle.gameObject().AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(false);

    // The cover has a fixed size about the centre, so a change to the circle's width does not
    // shrink it too.
    Engine::UI::RectTransform& cutout =
        UiBuild::Element("Cutout", circle.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kCutoutSize));
    auto* cover = cutout.gameObject().AddComponent<CutoutMaskUI>();
    cover->SetColor(kCoverColor);
    cover->SetRaycastTarget(false);

    auto* script = canvasObject.AddComponent<LooneyToonsScript>();
    script->looneyToonsTransition = &circle;
    return script;
}
