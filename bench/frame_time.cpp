// What a player's frame costs: the whole game updating an 8x8 level in play
// (taps keep chains of matches, explosions and refills going) and drawing
// it, scene and interface, off screen the way the desktop presents it:
// into a multisampled target, then resolved into a plain one. Reports the
// median and the 99th percentile over 600 frames, and the GL renderer.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/EndlessBoard.h"
#include "bench/support/GameSession.h"
#include "bench/support/PacedPlayer.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlApi.h"

namespace {

constexpr int kFrames = 600;
constexpr double kWarmUpSeconds = 10.0;
constexpr int kWarmUpDrawnFrames = 60;

// Draws the current world as the desktop window would show it.
class Presenter {
public:
    Presenter(int width, int height) : width(width), height(height), frame(width, height), shown(width, height, 1) {
        Engine::CanvasPass::Install(renderer);
    }
    bool valid() const { return renderer.valid() && frame.valid() && shown.valid(); }
    const Engine::RenderStats& stats() const { return renderer.stats(); }
    void Draw() {
        frame.Bind();
        renderer.RenderMain(width, height);
        frame.BlitTo(shown.framebuffer());
        // The frame is done when its pixels are; a driver may defer the work.
        glFinish();
    }

private:
    int width, height;
    Engine::Renderer renderer;
    Engine::OffscreenTarget frame;
    Engine::OffscreenTarget shown;
};

double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[index];
}

void BM_FrameTime(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Engine::OffscreenContext context;
    if (!context.valid()) return state.SkipWithError("no OpenGL ES 3 context");
    // Before the game starts: its cameras and canvases follow the screen.
    Engine::Screen::SetResolution(width, height);
    GameSession session(EndlessBoard::Options());
    const Board* board = EndlessBoard::Start(session);
    if (!board) return state.SkipWithError("no 8x8 level started");
    Presenter screen(width, height);
    if (!screen.valid()) return state.SkipWithError("the renderer did not start");
    state.SetLabel(Engine::Renderer::DeviceName());

    PacedPlayer player(session, *board);
    const int warmUpFrames = static_cast<int>(kWarmUpSeconds / GameSession::kFrameTime);
    for (int i = 0; i < warmUpFrames; ++i) {
        player.Frame();
        session.Step();
        if (i >= warmUpFrames - kWarmUpDrawnFrames) screen.Draw();
    }

    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> frames, updates, draws;
    for (std::vector<double>* samples : {&frames, &updates, &draws}) samples->reserve(kFrames);
    double drawCalls = 0.0, triangles = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        player.Frame();  // the player's look at the board is not the game's work
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        session.Step();
        const Clock::time_point updated = Clock::now();
        screen.Draw();
        const Clock::time_point drawn = Clock::now();
        frames.push_back(since(start, drawn));
        updates.push_back(since(start, updated));
        draws.push_back(since(updated, drawn));
        drawCalls += screen.stats().drawCalls;
        triangles += screen.stats().triangles;
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["update_median_ms"] = Percentile(updates, 0.5);
    state.counters["draw_median_ms"] = Percentile(draws, 0.5);
    state.counters["draw_calls"] = drawCalls / kFrames;
    state.counters["triangles"] = triangles / kFrames;
    Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
}
// The desktop window's default size, and a phone's full-HD portrait screen.
BENCHMARK(BM_FrameTime)->Args({540, 960})->Args({1080, 1920})->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
