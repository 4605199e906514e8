/*
 * Swaps in a cached private copy of the image's material with its stencil test set to "not equal",
 * so the base material itself is not altered.
 */
#include "ui/effects/CutoutMaskUI.h"

#include "engine/render/CompareFunction.h"
#include "engine/render/Material.h"

const Engine::Material* CutoutMaskUI::materialForRendering() const {
    const std::shared_ptr<Engine::Material>& base = material();
    if (!cutout || cutoutSource != base) {
        cutout = std::make_shared<Engine::Material>(*base);
        cutout->SetInt(kStencilComp, static_cast<int>(Engine::CompareFunction::NotEqual));
        cutoutSource = base;
    }
    return cutout.get();
}
