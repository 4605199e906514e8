#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "ui/effects/ColorBP.h"

namespace Engine {
class Material;
}

struct ColorPalette;

// Drifts the background's two gradient colours through a shuffled copy of
// the palette: the shown colours ease towards the next entry's every frame
// (bgTransitionSpeed per second of game time) and move on to the entry after
// it once they arrive, and in any case every kStepTime seconds. It writes
// "_TopColor" and "_BottomColor" of backgroundMat every frame.
//
// The shuffle moves every entry from its place, so the order is a cycle
// through the whole palette, starting on the shuffled entry 0. The palette
// asset itself is never changed. Reading BlockColor also walks a block
// colour along the same cycle, delta per read.
class ColorController : public Engine::Behaviour {
public:
    static constexpr double kStepTime = 5.0;  // seconds of game time

    // Shuffles and starts over on entry 0, heading for entry 1.
    void Reset();
    // Aims the background at the entry after the next one.
    void nextColor();
    // Swaps each entry, from the last down, with one drawn from those before it.
    void Shuffle();
    // Advances the block colour by delta and returns it.
    glm::vec4 BlockColor();

    // The shuffled working copy.
    const std::vector<ColorBP>& Colors() const { return colors; }

    void Awake() override;
    void Update() override;

    // Authored: at least two entries.
    std::shared_ptr<const ColorPalette> colorPalette;
    std::shared_ptr<Engine::Material> backgroundMat;
    float bgTransitionSpeed = 1.0f;
    float delta = 0.05f;

private:
    // The endless step: nextColor every kStepTime.
    void changeBGColor();
    int Next(int index) const;
    // The background targets at the fraction time between bgIndexFrom and bgIndexTo.
    void AimBackground();

    std::vector<ColorBP> colors;
    float time = 0.0f;
    int blockIndexFrom = 0;
    int blockIndexTo = 1;
    glm::vec4 bgTopColor{1.0f};
    glm::vec4 bgBottomColor{1.0f};
    glm::vec4 topBGTo{1.0f};
    glm::vec4 bottomBGTo{1.0f};
    int bgIndexFrom = 0;
    int bgIndexTo = 1;
    Engine::Subscription changeRoutine;
};
