/*
 * Computes the position afresh each frame from game time, so it does not drift.
 */
#include "devtools/SineMoveAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/rx/Rx.h"
#include "engine/time/Time.h"

void SineMoveAnimation::Start() {
    updater = Engine::Rx::EveryUpdate(*this, [this] { Animate(); });
}

void SineMoveAnimation::OnDisable() { updater.Dispose(); }

void SineMoveAnimation::Animate() {
    const double q = Engine::Time::time() * speed;
    // A triangle wave: q of 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2 gives 0.
    const auto folded = static_cast<float>(1.0 - std::abs(std::fmod(q, 2.0) - 1.0));
    const float d = std::clamp(ease.Evaluate(folded), 0.0f, 1.0f);
    transform().SetLocalPosition(startPos + (endPos - startPos) * d);
}
