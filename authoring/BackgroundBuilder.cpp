/*
 * Gives a gradient background its colour cycle by adding a controller to the same game object and
 * handing it that background's material and a converted palette.
 */
#include "authoring/BackgroundBuilder.h"

#include <memory>

#include "authoring/BackgroundPalette.h"
#include "engine/core/GameObject.h"
#include "engine/render/GradientBackground.h"
#include "ui/effects/ColorController.h"
#include "ui/effects/ColorPalette.h"

namespace {

std::shared_ptr<const ColorPalette> ToColorPalette(const BackgroundPalette& palette) {
    auto asset = std::make_shared<ColorPalette>();
    for (const BackgroundPalette::ColorBP& entry : palette.colors)
        asset->colors.push_back({entry.blockColor, entry.TopColor, entry.BottomColor});
    return asset;
}

}  // namespace

ColorController* BackgroundBuilder::AddColorCycle(Engine::GradientBackground& background,
                                                  const BackgroundPalette& palette) {
    auto* controller = background.gameObject().AddComponent<ColorController>();
    // The controller holds its own copy, so the caller's palette need not outlive this call.
    controller->colorPalette = ToColorPalette(palette);
    controller->backgroundMat = background.material();
    controller->delta = palette.delta;
    controller->bgTransitionSpeed = palette.bgTransitionSpeed;
    return controller;
}
