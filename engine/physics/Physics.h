#pragma once

namespace Engine {

// Physics queries and trigger events; World calls Step once per fixed step.
class Physics {
public:
    void Step(float fixedDeltaTime);
};

}  // namespace Engine
