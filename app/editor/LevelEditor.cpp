/*
 * Connects the editor's pointer, buttons and texts to the level document. Input and the Change
 * methods alter the document, and Refresh then brings the board's placeholders and the texts into
 * line with it. Save, Play and Simulate go the other way: they read the level back through
 * EditedLevel and go on only if LevelFileSave::Check accepts it. A simulation runs beside the
 * editor, and Update polls it once a frame to show its figures.
 */
#include "app/editor/LevelEditor.h"

#include <fmt/format.h>

#include "app/editor/EditorSimulationThreads.h"
#include "app/sim/LevelFileSave.h"
#include "app/sim/SimBatch.h"
#include "authoring/BoardLayers.h"
#include "authoring/BoardStartInfoFiller.h"
#include "authoring/BoardStartInfoFillerChildObject.h"
#include "authoring/ContentValues.h"
#include "authoring/GameContent.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kRayLength = 1000.0f;

// Callers pass keys, not finished text, so what they show follows the current message table.
std::string Message(const std::string& key, const std::vector<std::string>& args = {}) {
    return Engine::UI::Messages::Current().Format(key, args);
}

// The kind's name in the editor's language ("editor.kind.RedCandy").
std::string NameOf(CandyObjectType kind) {
    // Stays None for a value that the table doesn't list, so the key is still a complete one.
    std::string_view name = "None";
    for (const auto& [candidate, value] : ContentValues::CandyTypes())
        if (value == kind) name = candidate;
    return Message(fmt::format("editor.kind.{}", name));
}

// Runs by moves used, in bins of five moves: " 1-5:3 6-10:12".
std::string Histogram(const std::map<int, int>& movesUsed) {
    constexpr int kBin = 5;
    std::map<int, int> bins;
    // Twelve moves give (12 - 1) / 5 = 2, the bin 11-15. A run of 0 moves is counted as 1 so that
    // it lands in 1-5. Bins without runs are left out, and the map keeps the others in rising
    // order.
    for (const auto& [moves, runs] : movesUsed) bins[(std::max(moves, 1) - 1) / kBin] += runs;
    std::string out;
    for (const auto& [bin, runs] : bins) out += fmt::format(" {}-{}:{}", bin * kBin + 1, bin * kBin + kBin, runs);
    return out;
}

}  // namespace

// Brings up the board and texts for the document as it was handed over, before any edit.
void LevelEditor::Start() { Refresh(); }

// On the desktop this waits for the runs under way, so no worker outlives the editor.
void LevelEditor::OnDestroy() { simulation_.reset(); }

void LevelEditor::Update() {
    const Engine::Input& input = Engine::World::Current().input();
    // A press that the interface has taken, such as one on a button, must not paint the board
    // behind it.
    if (input.PrimaryDownThisFrame() && !input.PrimaryDownTakenByInterface()) {
        stroke_ = true;
        setup.document->BeginStroke();
    }
    // The press frame is tested as well, so a tap that goes down and up within one frame still
    // paints its node. The stroke closes only after this, which keeps that last paint inside the
    // same undo step.
    if (stroke_ && (input.PrimaryHeld() || input.PrimaryDownThisFrame())) PaintUnderPointer();
    // Not being held also ends the stroke, in case the frame with the release was missed;
    // otherwise later edits would join this undo step.
    if (stroke_ && (input.PrimaryUpThisFrame() || !input.PrimaryHeld())) {
        stroke_ = false;
        setup.document->EndStroke();
    }
    ShowSimulation();
}

void LevelEditor::PaintUnderPointer() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Input& input = Engine::World::Current().input();
    const Engine::Ray ray = camera->ScreenPointToRay(input.Position());
    Engine::RaycastHit hit;
    if (!Engine::World::Current().physics().Raycast(ray, kRayLength, Engine::LayerMask::Of({BoardLayers::Node}), &hit))
        return;
    // The collider may sit on a child of the node, hence the search through the parents. XIndex is
    // the row and YIndex the column. Paint returns false over a node that already has the kind, so
    // holding the pointer still causes no refresh.
    const Node* node = hit.collider->gameObject().GetComponentInParent<Node>();
    if (node && setup.document->Paint(node->XIndex, node->YIndex, selected_)) Refresh();
}

void LevelEditor::Refresh() {
    const LevelEditDocument::Draft& draft = setup.document->draft();
    // Rebuilding is left to a change of size; it comes before the loop below, which needs one
    // placeholder per cell of the new board.
    if (draft.rows != shownRows_ || draft.columns != shownColumns_) {
        if (rebuildBoard) rebuildBoard(draft.rows, draft.columns);
        shownRows_ = draft.rows;
        shownColumns_ = draft.columns;
    }
    if (filler) {
        for (std::size_t i = 0; i < filler->transform().childCount(); ++i) {
            auto* placeholder = filler->transform().GetChild(i).gameObject().GetComponent<BoardStartInfoFillerChildObject>();
            // The filler's children lie row by row: with 7 columns, child 17 is row 2, column 3.
            const int row = static_cast<int>(i) / draft.columns;
            const int column = static_cast<int>(i) % draft.columns;
            const CandyObjectType kind = draft.kinds[row][column];
            // A placeholder with the right kind is left alone only if it also has a child object,
            // so one that is still empty gets its object even when the kind matches.
            if (!placeholder || (placeholder->CandyObjectType == kind && placeholder->transform().childCount() > 0))
                continue;
            placeholder->CandyObjectType = kind;
            placeholder->GetNewCandyObject();
        }
    }
    ShowFields();
}

void LevelEditor::ShowFields() {
    const LevelEditDocument::Draft& d = setup.document->draft();
    if (fieldsText)
        fieldsText->SetText(Message("editor.fields", {std::to_string(d.rows), std::to_string(d.columns),
                                                      std::to_string(d.colorCount), std::to_string(d.moveCount)}));
    if (!tasksText) return;
    std::string tasks =
        Message("editor.paint", {NameOf(selected_), std::to_string(setup.document->TaskCount(selected_))});
    std::string list;
    for (const TaskInfos& task : d.tasks)
        list += fmt::format(" {} {}", task.TargetCount, NameOf(task.TargetCandyObjectType));
    // Starts with a space like the entries above, so the message reads the same with or without
    // tasks.
    if (d.tasks.empty()) list = " " + Message("editor.noTasks");
    tasksText->SetText(tasks + "\n" + Message("editor.tasks", {list}));
}

void LevelEditor::Status(const std::string& line) {
    if (statusText) statusText->SetText(line);
}

void LevelEditor::Select(CandyObjectType kind) {
    selected_ = kind;
    // The document hasn't changed, but the text names the selected kind and its task count.
    ShowFields();
}

void LevelEditor::ChangeRows(int by) {
    // by may be negative. The document clamps the sum, so a step past the limit changes nothing
    // and adds no undo step.
    setup.document->SetRows(setup.document->draft().rows + by);
    Refresh();
}

void LevelEditor::ChangeColumns(int by) {
    setup.document->SetColumns(setup.document->draft().columns + by);
    Refresh();
}

void LevelEditor::ChangeColors(int by) {
    setup.document->SetColorCount(setup.document->draft().colorCount + by);
    Refresh();
}

void LevelEditor::ChangeMoves(int by) {
    setup.document->SetMoveCount(setup.document->draft().moveCount + by);
    Refresh();
}

void LevelEditor::ChangeTask(int by) {
    // Stepping down from 1 gives 0, which removes the task; a further step is clamped to 0 and
    // changes nothing.
    setup.document->SetTaskCount(selected_, setup.document->TaskCount(selected_) + by);
    Refresh();
}

void LevelEditor::Undo() {
    setup.document->Undo();
    // A full refresh, since the restored draft can have another board size.
    Refresh();
}

void LevelEditor::Redo() {
    setup.document->Redo();
    Refresh();
}

LevelFile LevelEditor::EditedLevel() {
    LevelFile level = setup.document->Level();
    if (!filler) return level;
    filler->SetBoardStartInfo();
    // With a filler, its own board info replaces the one made from the document's kinds. It is
    // copied so that the level doesn't share it with the filler. The placeholders must be up to
    // date by now, which Refresh sees to after each edit.
    level.Data->BoardStartInfo = std::make_shared<BoardStartInfo>(*filler->TargetBoardStartInfo);
    return level;
}

bool LevelEditor::CheckShown() {
    // An empty string means accepted; otherwise it is the reason, which goes to the status line.
    const std::string refused = LevelFileSave::Check(EditedLevel(), *setup.content);
    if (refused.empty()) return true;
    Status(refused);
    return false;
}

bool LevelEditor::Save() {
    // Taken once, so the level that is checked is the very one that is saved.
    const LevelFile level = EditedLevel();
    std::string error = LevelFileSave::Check(level, *setup.content);
    // setup.save, if set, takes the place of writing the file; like the built-in save, it reports
    // success with an empty string.
    if (error.empty()) error = setup.save ? setup.save(level) : LevelFileSave::Save(level, *setup.content);
    Status(error.empty() ? Message(setup.savedMessage, {level.file}) : error);
    return error.empty();
}

void LevelEditor::Play() {
    if (CheckShown() && setup.play) setup.play(EditedLevel());
}

void LevelEditor::Simulate() {
    if (!CheckShown()) return;
    // Ended before the new one is made; a plain assignment would build the new simulation while
    // the old one was still running.
    simulation_.reset();
    if (setup.simulate) {
        simulation_ = setup.simulate(EditedLevel(), setup.level, setup.simulationRuns, setup.seed);
    } else {
        // One core stays with the editor's own frames.
        const int threads = std::max(1, SimBatch::DefaultThreads() - 1);
        simulation_ = std::make_unique<EditorSimulationThreads>(EditedLevel(), setup.level, setup.simulationRuns,
                                                                setup.seed, threads);
    }
    // The sum of runs is never negative, so -1 makes the next frame draw the panel even with no
    // run finished.
    shownSimulationRuns_ = -1;
    shownDone_ = false;
    if (simulationPanel) simulationPanel->SetActive(true);
    Status(Message("editor.simulating"));
}

void LevelEditor::ShowSimulation() {
    if (!simulation_ || !simulationText) return;
    const std::vector<EditorSimulation::Figures> figures = simulation_->Snapshot();
    int runs = 0;
    for (const auto& f : figures) runs += f.runs;
    // Read after the snapshot, so runs may come in between the two. The next frame then sees a
    // higher total and draws again, and the final figures aren't lost.
    const bool done = simulation_->Done();
    // The text is rebuilt only when a run has finished or the end has come, not on each frame.
    if (runs == shownSimulationRuns_ && done == shownDone_) return;
    shownSimulationRuns_ = runs;
    shownDone_ = done;
    std::string text;
    for (const auto& f : figures)
        text += Message("editor.figures",
                        {Message("editor.strategy." + f.strategy), std::to_string(f.runs),
                         std::to_string(simulation_->RunsPerStrategy()), fmt::format("{:.0f}", 100.0 * f.WinRate()),
                         fmt::format("{:.1f}", f.MeanMovesLeft())}) +
                "\n  " + Message("editor.movesUsed", {Histogram(f.movesUsed)}) + "\n";
    simulationText->SetText(text);
    if (!done) return;
    const std::string error = simulation_->Error();
    Status(error.empty() ? Message("editor.simulated") : error);
}
