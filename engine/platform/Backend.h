#pragma once

namespace Engine {

class World;

// What drives a World: a window and its event pump on the desktop, a fixed
// clock in headless runs. The loop asks it for input, a frame time and a
// present, and knows nothing else of the platform.
class Backend {
public:
    virtual ~Backend() = default;
    // Delivers pending platform events to the world; false once the user
    // asked to close the game.
    virtual bool PollEvents(World& world) = 0;
    // Real seconds to advance the next frame by.
    virtual float NextFrameDelta() = 0;
    // Shows the frame just rendered.
    virtual void Present(World& world) = 0;
};

}  // namespace Engine
