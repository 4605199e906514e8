#pragma once

namespace Engine {
class GradientBackground;
}

struct BackgroundPalette;
class ColorController;

// The drifting background: a ColorController beside a gradient background,
// driving that background's own material through the palette (its entries,
// delta and bgTransitionSpeed).
//
// Usage, in a scene's build, after adding the GradientBackground:
//   BackgroundBuilder::AddColorCycle(*background, content.palette);
// The controller starts on an entry of its own shuffle, so colours set on
// the material beforehand show only until the first frame.
class BackgroundBuilder {
public:
    static ColorController* AddColorCycle(Engine::GradientBackground& background, const BackgroundPalette& palette);
};
