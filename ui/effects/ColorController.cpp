/*
 * Drives block colours and a background gradient from one shuffled palette. BlockColor moves a
 * shared blend position, time, and re-aims the background with it, while Update eases the shown
 * gradient towards that aim. A timer and the arrival of the bottom colour also step the background
 * on.
 */
#include "ui/effects/ColorController.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"
#include "engine/rx/Rx.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "ui/effects/ColorPalette.h"

namespace {

// Two colours count as equal when their squared distance is this small.
constexpr float kColorTolerance = 1e-10f;

glm::vec4 Lerp(const glm::vec4& from, const glm::vec4& to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

bool SameColor(const glm::vec4& a, const glm::vec4& b) {
    const glm::vec4 d = a - b;
    return glm::dot(d, d) < kColorTolerance;
}

}  // namespace

void ColorController::Awake() {
    // The palette must be loaded before Reset, which shuffles and indexes it. It needs at least
    // two entries, because Reset sets the second index to 1 directly.
    colors = colorPalette->colors;
    Reset();
    changeBGColor();
}

void ColorController::Update() {
    const float t = std::clamp(Engine::Time::deltaTime() * bgTransitionSpeed, 0.0f, 1.0f);
    bgTopColor = Lerp(bgTopColor, topBGTo, t);
    bgBottomColor = Lerp(bgBottomColor, bottomBGTo, t);
    if (SameColor(bgBottomColor, bottomBGTo)) nextColor();
    backgroundMat->SetColor(Engine::Material::kTopColor, bgTopColor);
    backgroundMat->SetColor(Engine::Material::kBottomColor, bgBottomColor);
}

void ColorController::Reset() {
    Shuffle();
    // One step below zero, so the first BlockColor call lands on 0 and returns the first block
    // colour unmixed.
    time = -delta;
    nextColor();
    blockIndexFrom = 0;
    blockIndexTo = 1;
    bgIndexFrom = 0;
    bgIndexTo = 1;
    bgTopColor = colors[0].TopColor;
    bgBottomColor = colors[0].BottomColor;
}

void ColorController::nextColor() {
    bgIndexFrom = Next(bgIndexFrom);
    bgIndexTo = Next(bgIndexFrom);
    AimBackground();
}

void ColorController::Shuffle() {
    // Converting to int before subtracting makes an empty list start at -1 and skip the loop.
    for (int i = static_cast<int>(colors.size()) - 1; i >= 1; --i)
        std::swap(colors[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(Engine::Random::Range(0, i))]);
}

glm::vec4 ColorController::BlockColor() {
    time += delta;
    // Each call advances the blend. With delta 0.25, time runs 0, 0.25, 0.5, 0.75, 1, then 0 on
    // the next pair, whose first colour is the one just reached, so there is no jump.
    if (time > 1.0f) {
        time = 0.0f;
        blockIndexFrom = Next(blockIndexFrom);
        blockIndexTo = Next(blockIndexFrom);
        bgIndexFrom = Next(bgIndexFrom);
        bgIndexTo = Next(bgIndexFrom);
    }
    AimBackground();
    return Lerp(colors[static_cast<std::size_t>(blockIndexFrom)].blockColor,
                colors[static_cast<std::size_t>(blockIndexTo)].blockColor, time);
}

void ColorController::changeBGColor() {
    // Dropping the earlier timer keeps repeated calls from stacking several.
    changeRoutine.Dispose();
    changeRoutine = Engine::Rx::Interval(kStepTime, Engine::Rx::kForever, *this, [this] { nextColor(); });
}

// Wraps after the last entry: with three colours, 2 is followed by 0.
int ColorController::Next(int index) const { return (index + 1) % static_cast<int>(colors.size()); }

void ColorController::AimBackground() {
    const ColorBP& from = colors[static_cast<std::size_t>(bgIndexFrom)];
    const ColorBP& to = colors[static_cast<std::size_t>(bgIndexTo)];
    // Lerp clamps time, so the negative value set by Reset aims at the from colours exactly.
    topBGTo = Lerp(from.TopColor, to.TopColor, time);
    bottomBGTo = Lerp(from.BottomColor, to.BottomColor, time);
}
