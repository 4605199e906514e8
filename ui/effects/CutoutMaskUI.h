#pragma once
#include <memory>

#include "engine/ui/Image.h"

namespace Engine {
class Material;
}

// An image drawn only outside the mask above it: a full-screen one under a
// masking circle covers everything but the circle. It draws with a copy of
// the material the image would use, whose "_StencilComp" is "not equal".
// The copy is made on first use and kept until the image's material changes.
class CutoutMaskUI : public Engine::UI::Image {
public:
    static constexpr const char* kStencilComp = "_StencilComp";

    const Engine::Material* materialForRendering() const override;

private:
    mutable std::shared_ptr<Engine::Material> cutout;
    mutable std::shared_ptr<const Engine::Material> cutoutSource;
};
