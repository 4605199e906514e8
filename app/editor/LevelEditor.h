#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/editor/EditorSimulation.h"
#include "app/editor/LevelEditDocument.h"
#include "engine/core/Component.h"
#include "framework/core/CandyObjectType.h"

class BoardStartInfoFiller;
struct GameContent;

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

// The editor's behaviour in its scene: a press or drag on the board paints
// the palette's kind into the nodes it crosses (one undo step per drag),
// the interface's buttons change the fields and tasks, undo and redo, save
// through the level loader's rules, play the level, and simulate it in the
// background. The document outlives the scene, so an edit survives "Play".
class LevelEditor : public Engine::Behaviour {
public:
    struct Setup {
        std::shared_ptr<LevelEditDocument> document;
        std::shared_ptr<const GameContent> content;  // the loader's rules for Save
        int level = 1;                               // one-based
        std::uint64_t seed = 1;                      // of the simulation's runs
        std::function<void(const LevelFile&)> play;  // leaves for the game; set by the session
        int simulationRuns = 100;                    // per strategy
        // Where a level the loader accepts goes: empty on success, else why
        // not. Unset, Save writes its file under the assets folder.
        std::function<std::string(const LevelFile&)> save;
        // The message shown after a save, {0} the level's file.
        std::string savedMessage = "editor.saved";
        // Starts the runs of Simulate (level, runs per strategy, seed).
        // Unset, they go to worker threads, one core left to the editor.
        std::function<std::unique_ptr<EditorSimulation>(const LevelFile&, int, int, std::uint64_t)> simulate;
    };
    Setup setup;
    BoardStartInfoFiller* filler = nullptr;
    Engine::UI::Text* fieldsText = nullptr;
    Engine::UI::Text* tasksText = nullptr;
    Engine::UI::Text* statusText = nullptr;
    Engine::UI::Text* simulationText = nullptr;
    Engine::GameObject* simulationPanel = nullptr;  // shown from the first Simulate
    // Rebuilds the board, the placeholders and the camera for a new size.
    std::function<void(int rows, int columns)> rebuildBoard;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The interface's commands, by button.
    void Select(CandyObjectType kind);
    void ChangeRows(int by);
    void ChangeColumns(int by);
    void ChangeColors(int by);
    void ChangeMoves(int by);
    void ChangeTask(int by);  // the selected kind's task
    void Undo();
    void Redo();
    // False with the loader's message shown when the level cannot be saved.
    bool Save();
    void Play();
    void Simulate();

    CandyObjectType selected() const { return selected_; }
    const EditorSimulation* simulation() const { return simulation_.get(); }
    // The level as the placeholders show it (SetBoardStartInfo).
    LevelFile EditedLevel();

private:
    void PaintUnderPointer();
    // Brings the board, placeholders and texts to the document's state.
    void Refresh();
    void ShowFields();
    void ShowSimulation();
    void Status(const std::string& line);
    bool CheckShown();

    CandyObjectType selected_ = CandyObjectType::RedCandy;
    bool stroke_ = false;
    int shownRows_ = 0;
    int shownColumns_ = 0;
    std::unique_ptr<EditorSimulation> simulation_;
    int shownSimulationRuns_ = -1;
    bool shownDone_ = false;
};
