#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/editor/LevelEditor.h"
#include "app/editor/LevelEditorSession.h"
#include "app/sim/SimBatch.h"
#include "authoring/BoardStartInfoFiller.h"
#include "authoring/BoardStartInfoFillerChildObject.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "board/Board.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "devtools/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "framework/content/AssetsFolder.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/Harness.h"

namespace {

using K = CandyObjectType;

// The editor on a copy of the assets, in a headless world, edited the way
// an author does: taps and drags on the board, clicks on the interface.
class LevelEditorTest : public ::testing::Test {
protected:
    static constexpr int kLevel = 3;  // 6 x 6, boxes
    static constexpr int kSimulationRuns = 4;  // per strategy: quick

    LevelEditorTest() {
        Zu::Data::AssetsFolder::SetPath(assets.Path());
        Open(GameBoot::LoadContent());
    }
    // A new world with the editor on the content (the session's scene
    // listeners live as long as its world).
    void Open(std::shared_ptr<GameContent> with, const std::string& language = "en") {
        session.reset();
        harnessOwner.reset();
        harnessOwner = std::make_unique<Engine::Harness>();
        content = std::move(with);
        // The settings' stored choice; the texts most tests read are the
        // English ones, whatever this machine's language.
        harness().world().store().SetString(LevelEditorSession::kLanguageKey, language);
        session = std::make_unique<LevelEditorSession>(harness().world(), content, kLevel, 7);
        session->SetSimulationRuns(kSimulationRuns);
        session->Open();
        harness().Step(3);
    }
    Engine::Harness& harness() { return *harnessOwner; }
    ~LevelEditorTest() override {
        session.reset();
        harnessOwner.reset();
        Zu::Data::AssetsFolder::SetPath({});
    }

    LevelEditor* Editor() { return Engine::FindObjectOfType<LevelEditor>(); }

    glm::vec2 NodePixel(int row, int column) {
        const Board* board = Engine::FindObjectOfType<Board>();
        const auto& node = board->transform().GetChild(static_cast<std::size_t>(row * board->ColumnMaxCount + column));
        return glm::vec2(Engine::Camera::main()->WorldToScreenPoint(node.position()));
    }

    void Click(const std::string& name) {
        const auto pixel = AutoPlayer::Reachable(name);
        ASSERT_TRUE(pixel) << name << " is not on screen";
        harness().world().input().QueuePointerDown(*pixel);
        harness().world().input().QueuePointerUp(*pixel);
        harness().Step(2);
    }

    // A press on the first node, a drag over the others, a release on the last.
    void Drag(const std::vector<std::pair<int, int>>& nodes) {
        Engine::Input& input = harness().world().input();
        input.QueuePointerDown(NodePixel(nodes.front().first, nodes.front().second));
        harness().Step();
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            input.QueuePointerMove(NodePixel(nodes[i].first, nodes[i].second));
            harness().Step();
        }
        input.QueuePointerUp(NodePixel(nodes.back().first, nodes.back().second));
        harness().Step(2);
    }

    void Tap(int row, int column) { Drag({{row, column}}); }

    // The kinds the placeholders show, row by row.
    std::vector<std::vector<K>> Placeholders() {
        const auto* filler = Engine::FindObjectOfType<BoardStartInfoFiller>();
        const Board* board = Engine::FindObjectOfType<Board>();
        std::vector<std::vector<K>> kinds(board->LineMaxCount);
        for (int i = 0; i < board->LineMaxCount * board->ColumnMaxCount; ++i) {
            const auto& child = filler->transform().GetChild(static_cast<std::size_t>(i));
            const auto* placeholder = child.gameObject().GetComponent<BoardStartInfoFillerChildObject>();
            EXPECT_EQ(child.childCount(), 1u) << "placeholder " << i << " shows no preview";
            kinds[i / board->ColumnMaxCount].push_back(placeholder->CandyObjectType);
        }
        return kinds;
    }

    std::string Status() { return Editor()->statusText->text(); }

    // After Play: the level's board once its start fill is done (the
    // session taps through the menu by itself), or null.
    const Board* PlayedBoard() {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            harness().Step();
            const Board* board = Editor() ? nullptr : Engine::FindObjectOfType<Board>();
            if (!board || board->BoardNodes.empty()) continue;
            const Node* last = board->BoardNodes.back().back();
            if (last && last->GetCandyObjectType() != K::None) {
                harness().RunFor(1.0);
                return board;
            }
        }
        return nullptr;
    }

    TwirlTests::AssetsCopy assets;
    std::shared_ptr<GameContent> content;
    std::unique_ptr<Engine::Harness> harnessOwner;
    std::unique_ptr<LevelEditorSession> session;
};

TEST_F(LevelEditorTest, ThePlaceholdersShowTheLevelsStartingBoard) {
    ASSERT_NE(Editor(), nullptr);
    const auto expected = BoardStartInfoFiller::KindsOf(*content->levels[kLevel - 1].Data->BoardStartInfo);
    EXPECT_EQ(Placeholders(), expected);
    EXPECT_NE(Editor()->fieldsText->text().find("Rows 6   Columns 6   Colours 4   Moves 22"), std::string::npos)
        << Editor()->fieldsText->text();
}

// The editor's texts come from the message tables, in the stored language.
TEST_F(LevelEditorTest, TheEditorSpeaksThePlayersLanguage) {
    Open(GameBoot::LoadContent(), "de");
    EXPECT_NE(Editor()->fieldsText->text().find("Zeilen 6   Spalten 6   Farben 4   Züge 22"), std::string::npos)
        << Editor()->fieldsText->text();
    EXPECT_NE(Editor()->tasksText->text().find("Malen: Rot"), std::string::npos) << Editor()->tasksText->text();
    const auto* play = Engine::FindGameObject("Play")->GetComponentInChildren<Engine::UI::Text>();
    EXPECT_EQ(play->text(), "Spielen");
    Click("PaletteBombCandy");
    Click("Save");
    EXPECT_EQ(Status(), "levels/Level3.json gespeichert");
}

TEST_F(LevelEditorTest, APaintedBoardWithItsTasksIsSavedAndTheGamePlaysThatBoard) {
    Click("PaletteRedCandy");
    Drag({{0, 0}, {0, 1}, {0, 2}});
    Click("PaletteBombCandy");
    Tap(5, 5);
    Click("PaletteBoxOneSpecialTaskCandy");
    Tap(2, 3);  // a fifth box on the board ...
    Click("TaskPlus");  // ... and a fifth box in the task
    Click("PaletteYellowCandy");
    Click("TaskPlus");
    Click("TaskPlus");
    Click("MovesMinus");
    Click("Save");
    EXPECT_NE(Status().find("Saved levels/Level3.json"), std::string::npos) << Status();

    const auto reloaded = GameBoot::LoadContent();
    const LevelFile& saved = reloaded->levels[kLevel - 1];
    EXPECT_EQ(saved.Data->MoveCount, 21);
    ASSERT_EQ(saved.Data->TaskInfos.size(), 3u);
    EXPECT_EQ(saved.Data->TaskInfos[0].TargetCandyObjectType, K::BoxOneSpecialTaskCandy);
    EXPECT_EQ(saved.Data->TaskInfos[0].TargetCount, 5);
    EXPECT_EQ(saved.Data->TaskInfos[2].TargetCandyObjectType, K::YellowCandy);
    EXPECT_EQ(saved.Data->TaskInfos[2].TargetCount, 2);
    const auto kinds = BoardStartInfoFiller::KindsOf(*saved.Data->BoardStartInfo);
    EXPECT_EQ(kinds, Placeholders());
    EXPECT_EQ(kinds[0][0], K::RedCandy);
    EXPECT_EQ(kinds[0][2], K::RedCandy);
    EXPECT_EQ(kinds[5][5], K::BombCandy);
    EXPECT_EQ(kinds[2][3], K::BoxOneSpecialTaskCandy);

    // A new editor on the saved file shows it, and its Play starts the game on that board.
    Open(reloaded);
    EXPECT_EQ(Placeholders(), kinds);
    Click("Play");
    const Board* board = PlayedBoard();
    ASSERT_NE(board, nullptr) << "the level never started";
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            if (kinds[i][j] == K::None) continue;
            EXPECT_EQ(board->BoardNodes[i][j]->GetCandyObjectType(), kinds[i][j]) << i << "," << j;
        }
    }
}

// Holes painted in the editor: saved as "-", laid out as no node, and the
// game plays the level through to its end with nothing ever in a hole.
TEST_F(LevelEditorTest, HolesPaintedAreSavedAndTheGamePlaysAroundThem) {
    Click("PaletteNoNode");
    Drag({{3, 0}, {3, 1}});
    Tap(0, 5);
    Click("Save");
    EXPECT_NE(Status().find("Saved levels/Level3.json"), std::string::npos) << Status();
    std::ifstream file(assets.Path() / "levels/Level3.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\"--....\""), std::string::npos) << text;
    EXPECT_NE(text.find("\".....-\""), std::string::npos) << text;

    const auto reloaded = GameBoot::LoadContent();
    Open(reloaded);
    Click("Play");
    const Board* board = PlayedBoard();
    ASSERT_NE(board, nullptr) << "the level never started";
    for (const auto& [row, column] : {std::pair{3, 0}, {3, 1}, {0, 5}}) {
        const Node* hole = board->BoardNodes[row][column];
        EXPECT_TRUE(hole->Hole && hole->EmptyNode) << row << "," << column;
    }
    EXPECT_FALSE(board->BoardNodes[3][2]->Hole);
    for (const RotateButton* button : board->RotateButtons)
        for (const Node* node : button->Nodes) EXPECT_FALSE(node->Hole);

    ASSERT_EQ(BoardStartInfoFiller::KindsOf(*reloaded->levels[kLevel - 1].Data->BoardStartInfo)[3][0], K::NoNode);
    // A whole run to the level's end, on a thread of its own as the
    // simulator plays them (a world's managers are per thread).
    const std::vector<RunResult> runs =
        SimBatch::Play(SimBatchPlan{kLevel, 0, 1, 7, "greedy", 1}, [] { return GameBoot::LoadContent(); });
    ASSERT_EQ(runs.size(), 1u);
    const RunResult& run = runs.front();
    EXPECT_FALSE(run.capped) << "the level ended";
    EXPECT_EQ(run.playedLevel, kLevel);
    EXPECT_GT(run.moves, 0);
}

TEST_F(LevelEditorTest, UndoAndRedoWalkBackAndForthOverASequenceOfEdits) {
    std::vector<std::vector<std::vector<K>>> states{Placeholders()};
    std::vector<std::string> fields{Editor()->fieldsText->text()};
    auto record = [&] {
        states.push_back(Placeholders());
        fields.push_back(Editor()->fieldsText->text());
    };
    Click("PaletteGreenCandy");
    Drag({{1, 0}, {1, 1}, {1, 2}, {1, 3}});  // one drag, one step
    record();
    Click("PalettePlateSpecialTaskCandy");
    Tap(4, 4);
    record();
    Click("RowsPlus");
    record();
    Click("ColorsPlus");
    record();
    EXPECT_EQ(states[2].size(), 6u);
    EXPECT_EQ(states[3].size(), 7u);
    EXPECT_EQ(states[3][6], std::vector<K>(6, K::None));

    for (int step = static_cast<int>(states.size()) - 2; step >= 0; --step) {
        Click("Undo");
        EXPECT_EQ(Placeholders(), states[step]) << "undo to " << step;
        EXPECT_EQ(Editor()->fieldsText->text(), fields[step]) << "undo to " << step;
    }
    Click("Undo");  // nothing more to undo
    EXPECT_EQ(Placeholders(), states[0]);
    for (std::size_t step = 1; step < states.size(); ++step) {
        Click("Redo");
        EXPECT_EQ(Placeholders(), states[step]) << "redo to " << step;
        EXPECT_EQ(Editor()->fieldsText->text(), fields[step]) << "redo to " << step;
    }
    // A new edit after undoing drops what was undone.
    Click("Undo");
    Click("PaletteRedCandy");
    Tap(0, 5);
    Click("Redo");
    EXPECT_EQ(Placeholders().size(), 7u);
    EXPECT_EQ(Placeholders()[0][5], K::RedCandy);
    EXPECT_NE(Editor()->fieldsText->text(), fields[4]);
}

TEST_F(LevelEditorTest, ALevelTheLoaderRefusesIsNotSavedAndTheLoadersMessageShows) {
    const std::filesystem::path file = assets.Path() / "levels" / "Level3.json";
    std::ifstream in(file, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    Click("PaletteBallonSpecialTaskCandy");
    Click("TaskPlus");  // a balloon task on a board without balloons
    Click("Save");
    EXPECT_NE(Status().find("/TaskInfos/2/TargetCount"), std::string::npos) << Status();
    EXPECT_NE(Status().find("Level3.json"), std::string::npos) << Status();
    std::ifstream again(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()), before);

    // Play and Simulate refuse it the same way.
    Click("Play");
    EXPECT_FALSE(session->playing());
    Click("Simulate");
    EXPECT_EQ(Editor()->simulation(), nullptr);
    EXPECT_NE(Status().find("/TaskInfos/2/TargetCount"), std::string::npos) << Status();
}

TEST_F(LevelEditorTest, PlayTriesTheEditedLevelAndComesBackWithTheEditKept) {
    Click("PaletteBombCandy");
    Tap(3, 3);
    const auto edited = Placeholders();
    Click("Play");
    ASSERT_TRUE(session->playing());
    // Straight into the level: the session taps through the menu.
    const Board* board = PlayedBoard();
    ASSERT_NE(board, nullptr) << "the level never started";
    EXPECT_EQ(board->BoardNodes[3][3]->GetCandyObjectType(), K::BombCandy);

    harness().world().input().QueueKeyDown(Engine::Key::Escape);
    harness().Step(4);
    ASSERT_NE(Editor(), nullptr) << "not back in the editor";
    EXPECT_FALSE(session->playing());
    EXPECT_EQ(Placeholders(), edited);
    Click("Undo");
    EXPECT_EQ(Placeholders()[3][3], BoardStartInfoFiller::KindsOf(*content->levels[kLevel - 1].Data->BoardStartInfo)[3][3]);

    // And a second trip works as the first.
    Click("Play");
    harness().RunFor(8.0);
    harness().world().input().QueueKeyDown(Engine::Key::Escape);
    harness().Step(4);
    EXPECT_NE(Editor(), nullptr);
}

TEST_F(LevelEditorTest, SimulateFillsInTheFiguresWhileTheEditorRunsOn) {
    Click("Simulate");
    const EditorSimulation* simulation = Editor()->simulation();
    ASSERT_NE(simulation, nullptr);
    int frames = 0;
    while (!simulation->Done() && frames < 60 * 600) {
        harness().Step();
        ++frames;
        // A headless frame takes microseconds: give the runs a real frame's share of time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    harness().Step(2);
    ASSERT_TRUE(simulation->Done());
    EXPECT_GT(frames, 1) << "the runs did not run beside the editor's frames";
    const auto figures = simulation->Snapshot();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].strategy, "greedy");
    EXPECT_EQ(figures[1].strategy, "random");
    for (const auto& f : figures) {
        EXPECT_EQ(f.runs, kSimulationRuns);
        int counted = 0;
        for (const auto& [moves, runs] : f.movesUsed) counted += runs;
        EXPECT_EQ(counted, f.runs);
        EXPECT_LE(f.MeanMovesLeft(), 22.0);
    }
    const std::string shown = Editor()->simulationText->text();
    EXPECT_NE(shown.find("greedy: 4 of 4 runs"), std::string::npos) << shown;
    EXPECT_NE(shown.find("random: 4 of 4 runs"), std::string::npos) << shown;
    EXPECT_EQ(Status(), "Simulated");
}

}  // namespace
