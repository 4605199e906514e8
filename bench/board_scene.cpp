// What the board's scene costs to draw in play: the real game's 8x8 level
// with chains going (a PacedPlayer's taps), its scene without the
// interface drawn the way the software renderer's window draws it (the
// background apart, one sample a pixel), every frame whole. Only the drawing
// is timed. With LP_NUM_THREADS=0 Mesa's llvmpipe draws on the calling
// thread, which gives a far steadier figure on a busy machine; under
// callgrind, the instructions of the same frames.
#include <benchmark/benchmark.h>

#include "bench/support/EndlessBoard.h"
#include "bench/support/GameSession.h"
#include "bench/support/PacedPlayer.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlApi.h"

namespace {

constexpr int kFrames = 240;
constexpr double kWarmUpSeconds = 8.0;

void BM_BoardSceneInPlay(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Engine::OffscreenContext context;
    if (!context.valid()) return state.SkipWithError("no OpenGL ES 3 context");
    Engine::Screen::SetResolution(width, height);
    GameSession session(EndlessBoard::Options());
    const Board* board = EndlessBoard::Start(session);
    if (!board) return state.SkipWithError("no 8x8 level started");
    Engine::Renderer renderer;
    renderer.SetBackgroundApart(true);
    Engine::OffscreenTarget target(width, height, 1);
    if (!renderer.valid() || !target.valid()) return state.SkipWithError("the renderer did not start");
    state.SetLabel(Engine::Renderer::DeviceName());

    PacedPlayer player(session, *board);
    const auto play = [&] {
        player.Frame();
        session.Step();
    };
    for (int i = 0; i < static_cast<int>(kWarmUpSeconds / GameSession::kFrameTime); ++i) play();
    // Every kind of mesh's program variant is built before timing starts.
    target.Bind();
    renderer.RenderMain(width, height);
    glFinish();

    double triangles = 0.0, drawCalls = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        play();
        target.Bind();
        state.ResumeTiming();
        renderer.RenderMain(width, height);
        glFinish();
        triangles += renderer.stats().triangles;
        drawCalls += renderer.stats().drawCalls;
    }
    state.counters["triangles"] = triangles / kFrames;
    state.counters["draw_calls"] = drawCalls / kFrames;
    Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
}
BENCHMARK(BM_BoardSceneInPlay)->Args({540, 960})->Args({800, 600})->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
