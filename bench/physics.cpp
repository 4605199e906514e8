// Physics queries and the trigger step over a board-sized scene: 100 static
// node colliders (spheres and turned boxes) on a 10 x 10 grid.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

constexpr int kNodeLayer = 8;

struct Board {
    World world;
    std::vector<GameObject*> bullets;

    Board() {
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z) {
                GameObject* o = GameObject::Create("node");
                o->SetLayer(kNodeLayer);
                o->transform().SetPosition({x * 1.0f, 0.0f, z * 1.0f});
                if ((x + z) % 3 == 0) {
                    o->transform().SetEulerAngles({0, 45, 0});
                    o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.6f));
                } else {
                    o->AddComponent<SphereCollider>()->SetRadius(0.35f);
                }
            }
    }

    void AddBullets(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("bullet");
            o->transform().SetPosition({-1.0f, 0.0f, i * 2.5f});
            auto* trigger = o->AddComponent<SphereCollider>();
            trigger->SetRadius(0.2f);
            trigger->SetIsTrigger(true);
            trigger->AddTriggerEnterListener([](Collider& other) { benchmark::DoNotOptimize(&other); });
            bullets.push_back(o);
        }
    }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
}

// One tap's ray: from above the board, slanting down onto a node near the
// middle, against the node layer.
void BM_RaycastAmong100(benchmark::State& state) {
    Board board;
    const Ray ray({4.0f, 15.0f, -6.0f}, glm::vec3(0.0f, 0.0f, 5.0f) - glm::vec3(4.0f, 15.0f, -6.0f));
    const LayerMask mask = LayerMask::Of({kNodeLayer});
    RaycastHit hit;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.world.physics().Raycast(ray, 1000.0f, mask, &hit));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_RaycastAmong100);

// A bomb's blast query (radius 3) into a reused vector.
void BM_OverlapSphereAmong100(benchmark::State& state) {
    Board board;
    std::vector<Collider*> found;
    found.reserve(128);
    const LayerMask mask = LayerMask::Of({kNodeLayer});
    board.world.physics().OverlapSphereNonAlloc({4.5f, 0, 4.5f}, 3.0f, mask, found);  // grows its scratch
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.world.physics().OverlapSphereNonAlloc({4.5f, 0, 4.5f}, 3.0f, mask, found));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_OverlapSphereAmong100);

// One physics step: four rocket bullets fly along rows at 10 units per
// second (0.2 units per step), back and forth across the board.
void BM_StepFourTriggersAmong100(benchmark::State& state) {
    Board board;
    board.AddBullets(4);
    Physics& physics = board.world.physics();
    float x = -1.0f;
    float dx = 0.2f;
    auto advance = [&] {
        x += dx;
        if (x > 10.0f || x < -1.0f) dx = -dx;
        for (GameObject* b : board.bullets) {
            glm::vec3 p = b->transform().position();
            b->transform().SetPosition({x, p.y, p.z});
        }
    };
    for (int i = 0; i < 200; ++i) {  // grow the step's buffers first
        advance();
        physics.Step(0.02f);
    }
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        advance();
        physics.Step(0.02f);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_StepFourTriggersAmong100);

}  // namespace

BENCHMARK_MAIN();
