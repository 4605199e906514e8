#include "app/sim/LevelRun.h"

#include <chrono>
#include <optional>

#include "authoring/GameBoot.h"
#include "devtools/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/events/EventManager.h"

namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventManager;
using Zu::Managers::Events::EventTypes;

std::uint64_t Mix(std::uint64_t x) {
    // splitmix64's finaliser.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Counts the run's events as they are raised.
class RunWatch {
public:
    explicit RunWatch(Engine::World& world) : world(world) {
        EventManager::SetRaiseObserver([this](EventTypes type, EventArgs*) { Raised(type); });
    }
    ~RunWatch() { EventManager::SetRaiseObserver(nullptr); }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    void Fill(RunResult& result) const {
        result.won = won;
        result.moves = moves;
        result.specialsFormed = specials;
        if (start) result.seconds = (end ? *end : world.clock().time) - *start;
    }

private:
    void Raised(EventTypes type) {
        const double now = world.clock().time;
        switch (type) {
            case EventTypes::LevelStart:
                if (!start) start = now;
                break;
            case EventTypes::PlayerMove: ++moves; break;
            case EventTypes::FormedSpecialCandy:
                // The win turns the moves left into special candies; those are not play.
                if (!decided) ++specials;
                break;
            case EventTypes::WinGameAndRewardedStart: decided = true; break;
            case EventTypes::LevelFail:
                decided = true;
                if (!end) end = now;
                break;
            case EventTypes::LevelSuccess:
                won = true;
                if (!end) end = now;
                break;
            default: break;
        }
    }

    Engine::World& world;
    std::optional<double> start;
    std::optional<double> end;
    int moves = 0;
    int specials = 0;
    bool decided = false;
    bool won = false;
};

}  // namespace

std::uint64_t LevelRun::SeedOf(std::uint64_t seed, int level, int run) {
    return Mix(Mix(Mix(seed) ^ static_cast<std::uint64_t>(level)) ^ static_cast<std::uint64_t>(run));
}

RunResult LevelRun::Play(std::shared_ptr<GameContent> content, int level, int run, std::uint64_t seed,
                         const std::string& strategy) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::uint64_t runSeed = SeedOf(seed, level, run);
    RunResult result;
    {
        Engine::World world(Engine::WorldOptions{runSeed});
        world.store().SetInt("Level", level - 1);
        GameBoot::RegisterScenes(world, std::move(content));
        GameBoot::Start(world);
        RunWatch watch(world);
        AutoPlayer player(AutoPlayStrategy::Make(strategy, Mix(runSeed)), AutoPlayer::LevelEnd::Stop);
        const auto maxFrames = static_cast<std::uint64_t>(kMaxSeconds / kFrameTime);
        for (std::uint64_t frame = 0;; ++frame) {
            player.Update(world);
            if (player.AtLevelEnd()) break;
            if (frame == maxFrames) {
                result.capped = true;
                break;
            }
            world.Frame(kFrameTime);
        }
        watch.Fill(result);
        result.coins = world.store().GetInt("Currency0", 0);
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}
