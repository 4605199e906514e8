// Frame cost of the interface toolkit: a HUD-sized canvas (panels, icons,
// filled bars, texts, a coin burst) laid out, drawn into its draw list and
// ray cast, with steady-state allocations counted.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "engine/ui/UiRaycaster.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// The anchor serves as both anchors and the pivot, so an element hangs by the same relative point
// of itself and its parent, and size is its full size. The timer, with anchor {1, 0.5} and
// position {-40, 0}, has its right edge 40 units inside the panel's.
RectTransform& Element(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
    RectTransform& rect = RectTransform::Of(*GameObject::Create(name, &parent));
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Eight panels, each with a background, four icons, a radial timer, a
// filled bar, a button and two texts: about a hundred elements.
Canvas& BuildHud() {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    for (int p = 0; p < 8; ++p) {
        // The anchors step down by 0.12 of the canvas height, from 1.0 for the first panel to 0.16
        // for the eighth.
        RectTransform& panel = Element(fmt::format("Panel{}", p), canvas->transform(),
                                       {0.5f, 1.0f - 0.12f * static_cast<float>(p)}, {0, -20}, {1000, 200});
        panel.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.9f);
        panel.gameObject().AddComponent<Image>();
        // Left edges fall at 40, 160, 280 and 400; with a width of 100 that leaves gaps of 20.
        for (int i = 0; i < 4; ++i)
            Element(fmt::format("Icon{}", i), panel.transform(), {0, 0.5f}, {40.0f + 120.0f * i, 0}, {100, 100})
                .gameObject()
                .AddComponent<Image>();
        auto* timer = Element("Timer", panel.transform(), {1, 0.5f}, {-40, 0}, {120, 120})
                          .gameObject()
                          .AddComponent<Image>();
        timer->SetType(Image::Type::Filled);
        timer->SetFillMethod(FillMethod::Radial360);
        timer->SetFillAmount(0.6f);
        auto* bar = Element("Bar", panel.transform(), {0.5f, 0}, {0, 10}, {600, 20}).gameObject().AddComponent<Image>();
        // No fill method is set here, so the bar runs with the default one, beside the radial
        // timer above.
        bar->SetType(Image::Type::Filled);
        bar->SetFillAmount(0.3f);
        RectTransform& button = Element("Button", panel.transform(), {0.5f, 0.5f}, {150, 0}, {200, 90});
        button.gameObject().AddComponent<Image>();
        button.gameObject().AddComponent<Button>();
        // A child of the button, not of the panel, which adds one more level to the hierarchy.
        auto* label = Element("Label", button.transform(), {0.5f, 0.5f}, {0, 0}, {200, 90})
                          .gameObject()
                          .AddComponent<Text>();
        label->SetText("PLAY");
        label->SetFontSize(48);
        label->SetAlignment(TextAnchor::MiddleCenter);
        auto* title = Element("Title", panel.transform(), {0.5f, 1}, {0, -10}, {900, 60})
                          .gameObject()
                          .AddComponent<Text>();
        title->SetText(fmt::format("LEVEL {} - collect the candies", p + 1));
        title->SetFontSize(40);
    }
    // Zero speed and gravity with a very long lifetime keep the 24 coins alive and in place, so
    // each measured frame carries the same load.
    UiParticleEmitter::Settings coins;
    coins.burstCount = 24;
    coins.lifetime = {1e6f, 1e6f};  // stay alive for the whole run
    coins.gravity = {0, 0};
    coins.speed = {0, 0};
    auto* emitter = Element("Coins", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10})
                        .gameObject()
                        .AddComponent<UiParticleEmitter>();
    emitter->SetSettings(coins);
    emitter->Play();
    return *canvas;
}

// Each iteration runs a world frame, builds the draw list and casts one pointer ray, so the
// reported time is the sum of the three. The library may call this function several times with
// different iteration counts; every call builds its own world and HUD and warms them up again.
void BM_UiFrame(benchmark::State& state) {
    World world;
    Canvas& canvas = BuildHud();
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60);  // warm: layouts cached, vectors grown
    // World frames alone do not stand in for these two calls, so each runs once before counting
    // starts. Otherwise their first-time allocations would be charged to the measured frames.
    canvas.BuildDrawList();
    UiRaycaster::Instance().RaycastPointer({540, 1700});

    // Taken after the warm-up and directly before the loop, so building the HUD stays out of the
    // count.
    const std::uint64_t before = AllocationCounter::Count();
    std::size_t quads = 0;
    for (auto _ : state) {
        world.Frame(1.0f / 60);
        quads = canvas.BuildDrawList().quads().size();
        // Keeps the compiler from dropping the ray cast, whose result is otherwise unused.
        benchmark::DoNotOptimize(UiRaycaster::Instance().RaycastPointer({540, 1700}));
    }
    // An average over the run: 5 allocations in 1000 iterations show as 0.005, so even a rare one
    // leaves a value above zero.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
    // The count from the last iteration; it shows whether two runs drew the same amount.
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
