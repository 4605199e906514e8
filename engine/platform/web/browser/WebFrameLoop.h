#pragma once

namespace Engine {

class WebBackend;
class World;

// The browser's frame loop: the page's animation frames (through
// emscripten_set_main_loop) each run RunFrame when the backend says a frame
// is due. Ends, quitting the world, if the world quits. Does not return:
// the page keeps running after main, so world and backend must live for
// the page (static or leaked), not on main's stack.
[[noreturn]] void RunWebFrameLoop(World& world, WebBackend& backend);

}  // namespace Engine
