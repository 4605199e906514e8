// Frame cost of the renderer off screen: a board-sized scene of lit candies,
// sprites and a particle burst over the gradient background.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace Engine;

// Portrait size in pixels, shared by both benchmarks, so the screen resolution, the off-screen
// target and the window agree on one picture.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Fills the current world with a camera, a background, side * side tiles each with a candy above
// it, arrow sprites and one looping burst. GameObject::Create takes no world, so a World has to
// exist before the call. Side 8 gives 64 tiles, 64 candies and 25 arrows.
void BuildBoard(int side) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 12, -2});
    camera->transform().SetEulerAngles({75, 0, 0});
    camera->AddComponent<Camera>();
    GameObject::Create("Background")->AddComponent<GradientBackground>();

    // Seven shapes, matched by index with the seven materials below. The modulus that picks a
    // candy's kind has to stay equal to both lengths, or the indexing runs past the end.
    const std::vector<std::shared_ptr<Mesh>> shapes = {
        MeshBuilder::Sphere(0.4f),
        MeshBuilder::Extrude(Outline::Star(5, 0.9f), 0.3f, 0.06f),
        MeshBuilder::Extrude(Outline::Heart(0.85f, 0.8f), 0.3f, 0.06f),
        MeshBuilder::Extrude(Outline::Diamond(0.7f, 0.9f), 0.3f, 0.06f),
        MeshBuilder::Extrude(Outline::Drop(0.7f, 0.9f), 0.3f, 0.06f),
        MeshBuilder::Extrude(Outline::RegularPolygon(6, 0.85f), 0.3f, 0.06f),
        MeshBuilder::RoundedBox(glm::vec3(0.7f), 0.15f),
    };
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 7; ++i) {
        materials.push_back(std::make_shared<Material>());
        // Red climbs as green falls, so each kind has its own colour: kind 0 gets red 0.2 and
        // green 0.9, kind 6 gets red 0.8 and green 0.3.
        materials.back()->SetColor({0.2f + 0.1f * i, 0.9f - 0.1f * i, 0.5f, 1.0f});
    }
    // One tile mesh and one tile material serve the whole board; every node below points at these
    // two.
    const auto tile = MeshBuilder::RoundedBox({0.95f, 0.1f, 0.95f}, 0.04f, 2);
    const auto tileMaterial = std::make_shared<Material>();
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            // Centres the board on the origin with cells one unit apart. For side 8, column 0
            // lands at -3.5 and column 7 at 3.5.
            const glm::vec3 at(column - side * 0.5f + 0.5f, 0.0f, row - side * 0.5f + 0.5f);
            auto* node = GameObject::Create("Node")->AddComponent<MeshRenderer>();
            node->transform().SetPosition(at - glm::vec3(0, 0.3f, 0));
            node->SetMesh(tile);
            node->SetSharedMaterial(tileMaterial);
            auto* candy = GameObject::Create("Candy")->AddComponent<MeshRenderer>();
            candy->transform().SetPosition(at);
            candy->transform().SetEulerAngles({90, 0, 0});
            // Shifts the sequence by three kinds per row, so neighbours differ in both directions:
            // row 0 starts with kind 0, row 1 with 3, row 2 with 6 and row 3 with 9 % 7 = 2.
            const int kind = (row * 3 + column) % 7;
            candy->SetMesh(shapes[static_cast<std::size_t>(kind)]);
            candy->SetSharedMaterial(materials[static_cast<std::size_t>(kind)]);
            // Arrows sit on the corner shared by four cells, hence the half-unit offset and the
            // stop before the last row and column. The even test fills that 7 x 7 grid of corners
            // like a chessboard for side 8, which makes 25.
            if ((row + column) % 2 == 0 && row + 1 < side && column + 1 < side) {
                auto* arrow = GameObject::Create("Button")->AddComponent<SpriteRenderer>();
                arrow->transform().SetPosition(at + glm::vec3(0.5f, 0.4f, 0.5f));
                arrow->transform().SetEulerAngles({90, 0, 0});
                arrow->SetSize(glm::vec2(0.3f));
            }
        }
    auto* fx = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    // Looping keeps particles coming however many frames the benchmark runs. The cap of 400 leaves
    // room for two bursts of 200 alive together.
    fx->settings().loop = true;
    fx->settings().bursts = {{0.0f, 200}};
    fx->settings().maxParticles = 400;
}

void BM_RenderBoardFrame(benchmark::State& state) {
    // Declared first so that it is destroyed last: the target, the renderer and the world all go
    // while the context still exists.
    OffscreenContext context;
    if (!context.valid()) {
        state.SkipWithError(context.error().c_str());
        return;
    }
    Screen::SetResolution(kWidth, kHeight);
    World world;
    BuildBoard(static_cast<int>(state.range(0)));
    Renderer renderer;
    OffscreenTarget target(kWidth, kHeight);
    target.Bind();
    // Warm up: uploads, first starts, particle storage.
    for (int i = 0; i < 10; ++i) {
        world.Frame(1.0f / 60);
        renderer.RenderMain(kWidth, kHeight);
    }
    // Waits for the warm-up's drawing to finish, so none of it is charged to the first measured
    // frame.
    glFinish();
    // Read after the warm-up, so one-time allocations such as uploads stay out of the per-frame
    // figures.
    const std::uint64_t before = AllocationCounter::Count();
    std::uint64_t rendering = 0;
    for (auto _ : state) {
        world.Frame(1.0f / 60);
        // Brackets only the RenderMain call. The difference goes into the rendering share, while
        // the total taken from `before` also covers the world's own frame.
        const std::uint64_t start = AllocationCounter::Count();
        renderer.RenderMain(kWidth, kHeight);
        rendering += AllocationCounter::Count() - start;
        // GL may queue commands and return early; waiting here puts the actual drawing inside the
        // timed iteration.
        glFinish();
    }
    // Averages over the finished loop, so it is called only after it: 300 allocations in 100
    // iterations give 3.
    const auto perFrame = [&](std::uint64_t count) {
        return benchmark::Counter(static_cast<double>(count) / static_cast<double>(state.iterations()));
    };
    state.counters["allocs_per_frame"] = perFrame(AllocationCounter::Count() - before);
    state.counters["render_allocs_per_frame"] = perFrame(rendering);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.SetLabel(Renderer::DeviceName());
}
BENCHMARK(BM_RenderBoardFrame)->Arg(8)->Unit(benchmark::kMillisecond);

// What a window pays to show a frame of the still board (on the software
// rasteriser: the scene drawn without its background, the edge filter over
// it, the background put behind it in the window and the swap), for a
// whole frame (0) and for a step of the background's drift (1), which draws
// no scene and (but where the drift moved the filter's weights) filters
// nothing.
void BM_PresentBoard(benchmark::State& state) {
    SdlWindowSettings settings;
    settings.hidden = true;
    settings.offscreen = true;
    settings.width = kWidth;
    settings.height = kHeight;
    // The window owns the renderer used below and is declared before the world, so it outlives
    // both the world and the reference to its renderer.
    SdlBackend window(settings);
    if (!window.valid()) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    World world;
    BuildBoard(8);
    // The looping burst would keep the picture changing, and this benchmark needs a still board.
    FindObjectOfType<ParticleSystem>()->gameObject().SetActive(false);
    const std::shared_ptr<Material> sky = FindObjectOfType<GradientBackground>()->material();
    Renderer& renderer = *window.renderer();
    const bool step = state.range(0) == 1;
    // Goes up with each present, warm-up included. Modulo 200 it wraps from 199 to 0, so two
    // presents in a row never share a shade.
    int shade = 0;
    const auto present = [&] {
        // A new 8-bit shade every time, the clock past the drift's pace.
        sky->SetColor(Material::kTopColor, {0.2f, 0.3f, static_cast<float>(++shade % 200) / 255.0f, 1.0f});
        world.Frame(static_cast<float>(Renderer::kBackgroundStep));
        // Only the whole-frame case discards what is already drawn; in the step case the new sky
        // shade is the only change made here.
        if (!step) renderer.Invalidate();
        window.Present(world);
        glFinish();
    };
    // Warms up through the same lambda as the measured loop, so first uploads and the first full
    // drawing fall outside the timing.
    for (int i = 0; i < 10; ++i) present();
    // Snapshots after the warm-up, so the ratio below covers measured frames alone.
    const std::uint64_t scenes = renderer.scenesDrawn(), frames = renderer.framesDrawn();
    for (auto _ : state) present();
    // Shows whether each case did the intended work: 100 frames with 100 scenes drawn give 1, and
    // 100 frames with none give 0.
    state.counters["scenes_per_frame"] = benchmark::Counter(static_cast<double>(renderer.scenesDrawn() - scenes) /
                                                            static_cast<double>(renderer.framesDrawn() - frames));
    state.SetLabel(std::string(step ? "drift step, " : "whole frame, ") + Renderer::DeviceName());
}
// Process-wide processor time also counts work done on threads other than this one, such as those
// of a software rasteriser.
BENCHMARK(BM_PresentBoard)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
