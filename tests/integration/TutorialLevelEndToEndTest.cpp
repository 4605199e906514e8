#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "tests/support/GameRig.h"
#include "ui/panels/WinPanel.h"

namespace {

using TwirlTests::GameRig;
using Grid = std::vector<std::vector<CandyObjectType>>;

constexpr int kMinMatch = 4;  // data/match_rules.json

bool IsColour(CandyObjectType type) {
    return type >= CandyObjectType::RedCandy && type <= CandyObjectType::PurpleCandy;
}

bool IsSpecial(CandyObjectType type) {
    return type == CandyObjectType::BombCandy || type == CandyObjectType::RocketCandy;
}

Grid Snapshot(const Board& board) {
    Grid grid;
    for (const auto& row : board.BoardNodes) {
        grid.emplace_back();
        for (const Node* node : row) grid.back().push_back(node->GetCandyObjectType());
    }
    return grid;
}

// Cells of the orthogonally connected group of grid[r][c]'s colour, marking them.
int GroupSize(const Grid& grid, std::vector<std::vector<bool>>& seen, int r, int c) {
    seen[r][c] = true;
    int size = 1;
    const int dr[] = {1, -1, 0, 0};
    const int dc[] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
        const int nr = r + dr[k], nc = c + dc[k];
        if (nr < 0 || nc < 0 || nr >= static_cast<int>(grid.size()) || nc >= static_cast<int>(grid[nr].size())) continue;
        if (!seen[nr][nc] && grid[nr][nc] == grid[r][c]) size += GroupSize(grid, seen, nr, nc);
    }
    return size;
}

// How much a turn of the button would do: reds in matched groups count most,
// any match or a special candy set off counts some, nothing scores 0.
int ScoreOfTurn(const Board& board, const RotateButton& button) {
    Grid grid = Snapshot(board);
    const auto& nodes = button.Nodes;
    bool special = false;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Node& to = *nodes[(k + 1) % nodes.size()];
        grid[to.XIndex][to.YIndex] = nodes[k]->GetCandyObjectType();
        special = special || IsSpecial(nodes[k]->GetCandyObjectType());
    }
    std::vector<std::vector<bool>> seen(grid.size(), std::vector<bool>(grid[0].size(), false));
    int score = special ? 50 : 0;
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            if (seen[r][c] || !IsColour(grid[r][c])) continue;
            const int size = GroupSize(grid, seen, static_cast<int>(r), static_cast<int>(c));
            if (size >= kMinMatch) score += size * (grid[r][c] == CandyObjectType::RedCandy ? 100 : 10);
        }
    return score;
}

bool CanTurn(const RotateButton& button) {
    if (!button.ButtonActive()) return false;
    for (const Node* node : button.Nodes)
        if (node->EmptyNode) return false;
    return true;
}

std::vector<int> OpenButtons(const Board& board) {
    std::vector<int> open;
    for (std::size_t i = 0; i < board.RotateButtons.size(); ++i)
        if (board.RotateButtons[i]->ButtonActive()) open.push_back(static_cast<int>(i));
    return open;
}

// The open turnable button that does the most; -1 when none can turn.
int BestButton(const Board& board) {
    int best = -1, bestScore = -1;
    for (std::size_t i = 0; i < board.RotateButtons.size(); ++i) {
        const RotateButton& button = *board.RotateButtons[i];
        if (!CanTurn(button)) continue;
        const int score = ScoreOfTurn(board, button);
        if (score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

bool Settled(const GameClassesReferences& refs) {
    if (refs.BoardFlowChecker && refs.BoardFlowChecker->SpecialCandyExplosionStart) return false;
    for (const auto& row : refs.Board->BoardNodes)
        for (const Node* node : row)
            if (node->EmptyNode || node->MatchedNode) return false;
    return true;
}

// Steps until the board has been full and quiet for longer than the check
// countdown, or the win has begun; false when neither happens in time.
bool WaitForQuietBoard(GameRig& game) {
    int quietFrames = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (!game.Events("WinGameAndRewardedStart").empty()) return true;
        const GameClassesReferences* refs = GameClassesReferences::Instance();
        if (!refs || !refs->Board) return false;
        quietFrames = Settled(*refs) ? quietFrames + 1 : 0;
        if (quietFrames > 36) return true;  // 0.6 s > the 0.35 s countdown and 0.3 s special delay
        game.Step();
    }
    return false;
}

int CoinsEarned(const GameRig& game) {
    int sum = 0;
    for (const auto& line : game.Events("CurrencyEarned"))
        if (line["args"]["currencyId"] == 0) sum += line["args"]["changeAmount"].get<int>();
    return sum;
}

TEST(TutorialLevelEndToEndTest, AScriptedPlayerWinsLevelOneThroughTheTutorialAndReturnsToTheMainMenu) {
    GameRig game;
    Engine::PlayerStore& store = game.harness().store();
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    ASSERT_NE(game.CurrentBoard(), nullptr);

    // The tutorial opens its one button after 1 s; a tap on it is the first move.
    game.RunFor(1.1);
    EXPECT_EQ(OpenButtons(*game.CurrentBoard()), std::vector<int>{0});
    ASSERT_TRUE(game.TapRotateButton(0));

    // Then the player keeps taking the turn that does the most.
    const int moveLimit = 20;  // the level's
    for (int move = 1; game.Events("WinGameAndRewardedStart").empty(); ++move) {
        ASSERT_LT(move, moveLimit) << "out of moves before the win";
        ASSERT_TRUE(WaitForQuietBoard(game)) << "the board never settled after move " << move;
        if (!game.Events("WinGameAndRewardedStart").empty()) break;
        const int button = BestButton(*game.CurrentBoard());
        ASSERT_GE(button, 0) << "no button to turn after move " << move;
        ASSERT_TRUE(game.TapRotateButton(button));
        game.Step();
    }
    EXPECT_GT(OpenButtons(*game.CurrentBoard()).size(), 1u);  // the tutorial opened them all
    EXPECT_TRUE(game.Events("LevelFail").empty());

    // The reward sequence, then the win panel and its coins.
    ASSERT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 30.0));
    EXPECT_EQ(store.GetInt("Level"), 1);
    game.RunFor(2.0);
    Engine::GameObject* winPanel = Engine::FindGameObject("WinPanel");
    ASSERT_NE(winPanel, nullptr);
    EXPECT_EQ(winPanel->GetComponent<Zu::Managers::Menu::WinPanel>()->levelText->text(), "Level 1");
    const auto earned = game.Events("CurrencyEarned");
    ASSERT_FALSE(earned.empty());
    EXPECT_EQ(earned.back()["args"]["changeAmount"], Zu::Managers::Menu::WinPanel::kCoinReward);
    game.RunFor(2.0);  // the counters count up to the new amount

    // Next: the main menu.
    ASSERT_TRUE(game.Click("NextButton"));
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded", 3, 10.0));
    EXPECT_EQ(game.Events("LevelLoaded").back()["args"]["LoadSceneType"], "MainMenuScene");
    game.RunFor(1.2);
    EXPECT_NE(Engine::FindGameObject("LevelButton"), nullptr);
    EXPECT_EQ(Engine::FindGameObject("WinPanel"), nullptr);

    EXPECT_EQ(store.GetInt("Level"), 1);
    EXPECT_TRUE(game.Events("CurrencySpent").empty());
    EXPECT_GT(CoinsEarned(game), Zu::Managers::Menu::WinPanel::kCoinReward);
    EXPECT_EQ(store.GetInt("Currency0"), CoinsEarned(game));
}

}  // namespace
