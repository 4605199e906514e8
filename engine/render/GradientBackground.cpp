/*
 * Starts each background with its own Gradient material, so material() is non-null until
 * SetMaterial.
 */
#include "engine/render/GradientBackground.h"

namespace Engine {

GradientBackground::GradientBackground()
    : material_(std::make_shared<Material>(ShaderKind::Gradient, "Background")) {}

}  // namespace Engine
