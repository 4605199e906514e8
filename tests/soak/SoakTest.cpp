#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "devtools/AutoPlayer.h"
#include "devtools/EventTracer.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/Harness.h"

namespace {

using Zu::Managers::PoolingManager;

constexpr long kDefaultMoves = 10000;
constexpr std::uint64_t kSeed = 20240917;
constexpr int kPoolKinds = 13;
// A level takes at most a few dozen moves, so a pass through all of them
// fits well within this many.
constexpr long kMovesForAFullPass = 800;
// Seconds of the world's clock without a move, on any screen, that mean the
// game is stuck.
constexpr double kStallSeconds = 120.0;

// TWIRL_SOAK_MOVES sets a smaller (or larger) count.
long SoakMoves() {
    const char* text = std::getenv("TWIRL_SOAK_MOVES");
    if (!text || !*text) return kDefaultMoves;
    char* end = nullptr;
    const long moves = std::strtol(text, &end, 10);
    return (*end == '\0' && moves > 0) ? moves : kDefaultMoves;
}

// What the trace has said so far, read as it is written.
class TraceLedger {
public:
    explicit TraceLedger(std::ostringstream& text) : text(text) {}

    // Takes the lines written since the last call.
    void Read() {
        levelEnded = false;
        const std::string lines = text.str();
        text.str("");
        std::size_t start = 0;
        for (std::size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n', start)) {
            Take(nlohmann::json::parse(lines.substr(start, end - start)));
            start = end + 1;
        }
    }

    long moves = 0;
    int wins = 0;
    // From the start of the win sequence to its LevelSuccess: the win is
    // already stored, so "Level" may be one ahead of the wins counted.
    bool winUnderWay = false;
    long coins = 0;     // currency 0 earned less spent
    int lastLevel = -1;  // the highest stored level a level started at
    bool levelEnded = false;  // a LevelFinish or LevelRestart in the last read
    // From a level's end until the next scene has loaded: the pool has taken
    // the candies back from the board, which is about to go.
    bool betweenScenes = false;

private:
    void Take(const nlohmann::json& line) {
        const std::string event = line.value("event", "");
        if (event == "PlayerMove") ++moves;
        if (event == "WinGameAndRewardedStart") winUnderWay = true;
        if (event == "LevelSuccess") {
            ++wins;
            winUnderWay = false;
        }
        if (event == "LevelFinish" || event == "LevelRestart") levelEnded = betweenScenes = true;
        if (event == "LevelLoaded") betweenScenes = false;
        if (event == "LevelStart") lastLevel = std::max(lastLevel, line["args"]["value"].get<int>());
        if ((event == "CurrencyEarned" || event == "CurrencySpent") && line["args"]["currencyId"] == 0) {
            const int amount = line["args"]["changeAmount"].get<int>();
            coins += event == "CurrencyEarned" ? amount : -amount;
        }
    }

    std::ostringstream& text;
};

// A node must never keep a reference to a candy that has been destroyed:
// pooled candies live for the whole run.
void CheckNoDeadCandy(const Board& board, std::vector<std::string>& broken) {
    const std::weak_ptr<Engine::LifeToken> none;
    for (const auto& row : board.BoardNodes) {
        for (const Node* node : row) {
            const auto& life = node->CandyObject.Life();
            const bool set = life.owner_before(none) || none.owner_before(life);
            if (set && life.expired())
                broken.push_back(fmt::format("node ({}, {}) refers to a destroyed candy", node->XIndex, node->YIndex));
        }
    }
}

// The level-end reset brings every lent object home.
void CheckNothingLent(const PoolingManager& pool, std::vector<std::string>& broken) {
    for (int kind = 0; kind < kPoolKinds; ++kind) {
        const auto id = static_cast<PoolID>(kind);
        const int queued = static_cast<int>(pool.QueuedCount(id));
        if (queued != pool.CreatedCount(id))
            broken.push_back(fmt::format("pool {}: {} of {} objects still lent after the level's end", kind,
                                         pool.CreatedCount(id) - queued, pool.CreatedCount(id)));
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class SoakTest : public ::testing::Test {
protected:
    SoakTest() : content(GameBoot::LoadContent()) {
        GameBoot::RegisterScenes(harness.world(), content);
        GameBoot::Start(harness.world());
    }

    // Every rule that must hold after any frame.
    std::vector<std::string> Broken() {
        std::vector<std::string> broken;
        const auto* pool = Zu::Managers::MainManager::Instance()
                               ? Zu::Managers::MainManager::Instance()->PoolingManager()
                               : nullptr;
        const GameClassesReferences* refs = GameClassesReferences::Instance();
        if (pool && refs && refs->Board && !ledger.betweenScenes) {
            broken = TwirlTests::BoardInvariants::Check(*refs->Board, *pool);
            CheckNoDeadCandy(*refs->Board, broken);
        } else if (pool) {
            broken = TwirlTests::BoardInvariants::CheckPool(*pool);
        }
        if (pool && ledger.levelEnded) CheckNothingLent(*pool, broken);
        CheckStore(broken);
        return broken;
    }

    // "Level" and "Currency0" only grow, and only by what the trace raised.
    void CheckStore(std::vector<std::string>& broken) {
        const int level = harness.store().GetInt("Level", 0);
        const int coins = harness.store().GetInt("Currency0", 0);
        if (level < storedLevel || coins < storedCoins)
            broken.push_back(fmt::format("the store went down: Level {} -> {}, Currency0 {} -> {}", storedLevel, level,
                                         storedCoins, coins));
        if (level != ledger.wins && !(ledger.winUnderWay && level == ledger.wins + 1))
            broken.push_back(fmt::format("stored Level {} after {} LevelSuccess events", level, ledger.wins));
        if (coins != ledger.coins)
            broken.push_back(fmt::format("stored Currency0 {} but the trace paid {}", coins, ledger.coins));
        storedLevel = level;
        storedCoins = coins;
    }

    Engine::Harness harness{kSeed};  // first: its log capture outlives the tracer
    std::ostringstream trace;
    EventTracer tracer{&trace};
    TraceLedger ledger{trace};
    std::shared_ptr<GameContent> content;
    int storedLevel = 0;
    int storedCoins = 0;
};

TEST_F(SoakTest, TheAutoPlayerPlaysOnThroughTheLevelsAndTheGamesRulesHoldEveryFrame) {
    const long target = SoakMoves();
    AutoPlayer player(AutoPlayStrategy::Make("greedy", kSeed));
    Engine::World& world = harness.world();
    double lastMove = 0.0;
    long moves = 0;
    while (ledger.moves < target) {
        player.Update(world);
        harness.Step();
        ledger.Read();
        const double now = world.clock().unscaledTime;
        if (ledger.moves != moves) {
            moves = ledger.moves;
            lastMove = now;
        }
        ASSERT_LT(now - lastMove, kStallSeconds) << "stuck after " << moves << " moves at stored level "
                                                 << storedLevel;
        const std::vector<std::string> broken = Broken();
        ASSERT_TRUE(broken.empty()) << "after " << moves << " moves, at " << now << " s, frame "
                                    << world.clock().frameCount << ":\n"
                                    << Lines(broken);
    }
    RecordProperty("moves", static_cast<int>(ledger.moves));
    RecordProperty("wins", ledger.wins);
    RecordProperty("seconds", static_cast<int>(world.clock().unscaledTime));
    EXPECT_GT(ledger.wins, 0);
    // With enough moves for a pass, every level has been started.
    if (target >= kMovesForAFullPass) {
        EXPECT_GE(ledger.lastLevel, static_cast<int>(content->levels.size()) - 1);
    }
}

}  // namespace
