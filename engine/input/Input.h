#pragma once

namespace Engine {

// Pointer state for the current frame; World calls BeginFrame first thing.
class Input {
public:
    void BeginFrame();
};

}  // namespace Engine
