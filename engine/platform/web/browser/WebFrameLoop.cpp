/*
 * Runs one engine frame per browser animation frame when the backend says one is due, and cancels
 * the callback once the world quits.
 */
#include "engine/platform/web/browser/WebFrameLoop.h"

#include <emscripten/emscripten.h>

#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/web/browser/WebBackend.h"

namespace Engine {

namespace {

struct Loop {
    World* world;
    WebBackend* backend;
};

void Tick(void* data) {
    const Loop& loop = *static_cast<const Loop*>(data);
    if (!loop.world->quitting()) {
        if (!loop.backend->FrameDue()) return;
        if (RunFrame(*loop.world, *loop.backend)) return;
        // A false result quits the world, then goes on to the cancel below.
        loop.world->Quit();
    }
    emscripten_cancel_main_loop();
}

}  // namespace

void RunWebFrameLoop(World& world, WebBackend& backend) {
    // Static, because Tick still uses its address after this function's stack has been unwound.
    static Loop loop;
    loop = {&world, &backend};
    // 0: every animation frame; true: main does not return past here.
    emscripten_set_main_loop_arg(Tick, &loop, 0, true);
    __builtin_unreachable();
}

}  // namespace Engine
