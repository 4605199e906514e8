/*
 * Computes the rotation afresh each frame from game time, so no error builds up over a long run.
 */
#include "devtools/RotateAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/rx/Rx.h"
#include "engine/time/Time.h"

void RotateAnimation::OnEnable() {
    updater = Engine::Rx::EveryUpdate(*this, [this] { Animate(); });
}

void RotateAnimation::OnDisable() { updater.Dispose(); }

void RotateAnimation::Animate() {
    const double cycles = (Engine::Time::time() + offset) * speed;
    // The fraction of the current cycle. Using floor keeps it in 0..1 for negative cycles too:
    // -0.25 gives 0.75.
    const auto p = static_cast<float>(cycles - std::floor(cycles));
    const float d = std::clamp(ease.Evaluate(p), 0.0f, 1.0f);
    transform().SetLocalRotation(Engine::Transform::FromEuler(from + (to - from) * d));
}
