#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/editor/LevelEditDocument.h"
#include "app/editor/LevelEditor.h"
#include "authoring/LevelFile.h"

struct GameContent;

namespace Engine {
class World;
}

// `twirl --edit LevelN`: the editor's scene in a world, and "Play": the
// real game booted in the same world with the edited level in place of
// level N, straight into that level (the session taps the main menu's level
// button and the card's play button), and back to the editor when the level
// ends (two seconds after its win or fail panel) or on Escape. The document
// lives here, so the edit and its undo history survive the trip. The world
// should keep an in-memory store: playing from the editor is not progress.
// One session per world, living as long as the world (its scene listener
// refers to it). The editor speaks the player's language: the stored
// choice, else the system's.
class LevelEditorSession {
public:
    static constexpr const char* kEditorScene = "EditorScene";
    static constexpr double kReturnDelay = 2.0;  // seconds of real time after the level's end
    static constexpr const char* kLanguageKey = "Language";  // the settings' stored choice

    LevelEditorSession(Engine::World& world, std::shared_ptr<const GameContent> content, int level,
                       std::uint64_t seed);

    // Loads the editor's scene (next frame, single mode).
    void Open();
    // Boots the game in the world on the edited level.
    void Play(const LevelFile& edited);

    LevelEditDocument& document() { return *document_; }
    bool playing() const { return playing_; }
    // Runs per strategy of the editor's Simulate.
    void SetSimulationRuns(int runs) { setup_.simulationRuns = runs; }
    // What the editor's scene is built with: a platform sets where Save
    // writes and where Simulate plays here, before Open.
    LevelEditor::Setup& setup() { return setup_; }

    // The one-based number of the level whose file is levels/<name>.json, or 0.
    static int LevelNumber(const GameContent& content, const std::string& name);

private:
    Engine::World& world_;
    std::shared_ptr<const GameContent> content_;
    int level_;
    std::shared_ptr<LevelEditDocument> document_;
    LevelEditor::Setup setup_;
    bool playing_ = false;
};
