#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "devtools/AutoPlayer.h"
#include "engine/store/PlayerStore.h"
#include "framework/events/EventManager.h"
#include "tests/support/Harness.h"
#include "tests/support/LevelStartCheck.h"

namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventManager;
using Zu::Managers::Events::EventTypes;

constexpr int kWins = 40;  // the first pass of 12, three passes of the 9 loop levels and one more
constexpr int kMaxLossesPerLevel = 12;
constexpr double kMaxSecondsPerLevel = 3000.0;

// Which of the level events were raised since the last look.
struct Raised {
    bool start = false;
    bool fail = false;
    bool success = false;
};

// Greedy play from a fresh store through the first pass and on through the
// loop, the way a player meets it: every level start is checked against the
// level file of the scene loaded, and every level is won within a few
// restarts.
TEST(LongPlayTest, GreedyPlayThroughTheFirstPassAndThreeLoopPasses) {
    Engine::Harness harness(20);
    const std::shared_ptr<GameContent> content = GameBoot::LoadContent();
    GameBoot::RegisterScenes(harness.world(), content);
    GameBoot::Start(harness.world());
    Raised raised;
    EventManager::SetRaiseObserver([&raised](EventTypes type, EventArgs*) {
        raised.start |= type == EventTypes::LevelStart;
        raised.fail |= type == EventTypes::LevelFail;
        raised.success |= type == EventTypes::LevelSuccess;
    });
    struct Unobserve {
        ~Unobserve() { EventManager::SetRaiseObserver(nullptr); }
    } unobserve;
    AutoPlayer player(AutoPlayStrategy::Make("greedy", 20));

    const int levelCount = static_cast<int>(content->levels.size());
    const int loopStart = content->levelManager.LoopStartIndex();
    std::vector<std::string> played;  // the level file of each won level, in order
    std::string current;
    int losses = 0;
    double levelSince = 0.0;
    while (static_cast<int>(played.size()) < kWins) {
        player.Update(harness.world());
        harness.Step();
        const double now = harness.world().clock().time;
        if (raised.start) {
            const LevelFile* loaded = TwirlTests::LevelStartCheck::LoadedLevel(*content);
            ASSERT_NE(loaded, nullptr);
            if (loaded->file != current) levelSince = now;
            current = loaded->file;
            ASSERT_EQ(TwirlTests::LevelStartCheck::Check(*content), std::vector<std::string>{})
                << "win " << played.size() << ", loss " << losses;
        }
        if (raised.fail) {
            ASSERT_LE(++losses, kMaxLossesPerLevel) << current << " is not won";
        }
        if (raised.success) {
            played.push_back(current);
            losses = 0;
        }
        raised = {};
        ASSERT_LT(now - levelSince, kMaxSecondsPerLevel) << current << " never ends";
    }

    EXPECT_EQ(harness.store().GetInt("Level"), kWins);
    for (int i = 0; i < levelCount; ++i)
        EXPECT_EQ(played[static_cast<std::size_t>(i)], content->levels[static_cast<std::size_t>(i)].file)
            << "the first pass plays every level in order";
    const int loopLength = levelCount - loopStart;
    for (int pass = 0; levelCount + (pass + 1) * loopLength <= kWins; ++pass) {
        const auto from = played.begin() + levelCount + pass * loopLength;
        const std::set<std::string> visited(from, from + loopLength);
        EXPECT_EQ(static_cast<int>(visited.size()), loopLength) << "loop pass " << pass << " plays each level once";
        EXPECT_EQ(visited.count(content->levels[0].file), 0u) << "the tutorial levels are played once";
    }
}

}  // namespace
