#pragma once

namespace Engine {

// Runs every live tween; World calls it once per frame and once per fixed step.
class TweenManager {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
    void FixedUpdate(float fixedDeltaTime);
};

}  // namespace Engine
