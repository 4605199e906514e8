/*
 * Plays one level in a world of its own, one fixed frame at a time, and sums up how it went. Play
 * stores the player's progress before the game boots, then attaches a RunWatch that counts events
 * while the AutoPlayer acts. The loop ends at the win or fail panel or at the frame cap, and the
 * game's figures are read out while the world still exists.
 */
#include "app/sim/LevelRun.h"

#include <chrono>
#include <optional>

#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "devtools/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/ListExtension.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/scenes/LevelList.h"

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
        // The observer holds this object's address, so the object must not be copied and the
        // destructor has to clear the observer.
        EventManager::SetRaiseObserver([this](EventTypes type, EventArgs*) { Raised(type); });
    }
    ~RunWatch() { EventManager::SetRaiseObserver(nullptr); }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    void Fill(RunResult& result) const {
        result.won = won;
        result.moves = moves;
        result.specialsFormed = specials;
        // A run cut off by the frame cap has no end time and is measured up to the present clock;
        // without a LevelStart the seconds stay 0.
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

// The progress of (level - 1) wins. Past the first pass the stored order is
// the loop levels as the game renews them at the end of a pass.
void StoreProgress(Engine::World& world, const Zu::Managers::LevelManager& levels, int level) {
    // The store counts won levels, so level 1 stores 0. With 100 scenes, level 100 stores 99 and
    // needs no list, while level 101 stores 100 and gets one.
    world.store().SetInt("Level", level - 1);
    const int count = static_cast<int>(levels.scenes.size());
    if (level - 1 < count) return;
    Zu::Managers::Scene::LevelList order;
    for (int i = levels.LoopStartIndex(); i < count; ++i) order.levels.push_back(i);
    if (levels.IsRandomAfterFinish()) Zu::Extensions::ListExtension::Shuffle(order.levels);
    world.store().SetString("LevelList", order.ToJson());
}

// One-based index of the level scene loaded last; 0 when none is.
int LoadedLevel(const Zu::Managers::LevelManager& levels) {
    const std::string& path = Zu::Managers::MainManager::Instance()->LastLoadedScene();
    for (std::size_t i = 0; i < levels.scenes.size(); ++i)
        if (levels.scenes[i].ScenePath() == path) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

std::uint64_t LevelRun::SeedOf(std::uint64_t seed, int level, int run) {
    // Mixing between the XORs keeps swapped numbers apart: XORing level 1 with run 2 and level 2
    // with run 1 directly would give the same value, 3.
    return Mix(Mix(Mix(seed) ^ static_cast<std::uint64_t>(level)) ^ static_cast<std::uint64_t>(run));
}

RunResult LevelRun::Play(std::shared_ptr<GameContent> content, int level, int run, std::uint64_t seed,
                         const std::string& strategy) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::uint64_t runSeed = SeedOf(seed, level, run);
    RunResult result;
    {
        Engine::World world(Engine::WorldOptions{runSeed});
        // The content is moved into RegisterScenes below; this second owner keeps the level
        // manager at hand for LoadedLevel after the loop.
        const std::shared_ptr<const GameContent> keep = content;
        StoreProgress(world, keep->levelManager, level);
        GameBoot::RegisterScenes(world, std::move(content));
        GameBoot::Start(world);
        RunWatch watch(world);
        AutoPlayer player(AutoPlayStrategy::Make(strategy, Mix(runSeed)), AutoPlayer::LevelEnd::Stop);
        // The float nearest 1/60 is a little above it, so 1200 seconds come to just under 72000
        // frames and the cast cuts that to 71999.
        const auto maxFrames = static_cast<std::uint64_t>(kMaxSeconds / kFrameTime);
        for (std::uint64_t frame = 0;; ++frame) {
            player.Update(world);
            if (player.AtLevelEnd()) break;
            // The level's end is tested first, so a level that ends with the last allowed frame
            // does not count as capped.
            if (frame == maxFrames) {
                result.capped = true;
                break;
            }
            world.Frame(kFrameTime);
        }
        watch.Fill(result);
        result.playedLevel = LoadedLevel(keep->levelManager);
        result.coins = world.store().GetInt("Currency0", 0);
    }
    // Taken after the block, so the real time includes tearing the world down.
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}
