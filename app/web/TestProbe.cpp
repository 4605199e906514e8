/*
 * Lets a browser test follow the game and find things to click. Install stores the world and
 * backend in one static Probe and hooks into the raised events and scene loads; from then on
 * Raised and the scene listener update the Probe and print the console lines. The query methods
 * read the Probe and the live scene when asked and return JSON text, with "null" for what cannot
 * be found. The exported C functions pass those texts to the page through one shared buffer.
 */
#include "app/web/TestProbe.h"

#include <cstdio>
#include <optional>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "app/editor/LevelEditor.h"
#include "app/editor/LevelEditorSession.h"
#include "authoring/LevelFileLoader.h"
#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "devtools/PlayerAction.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/web/browser/WebBackend.h"
#include "engine/store/PlayerStore.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"
#include "framework/events/LevelLoadedArgs.h"

namespace {

using Json = nlohmann::json;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;

// What the event hooks have noted so far. The pointers are not owned and stay null until Install;
// movesLeft is empty until the first SetMoveInfo event that carries a number.
struct Probe {
    Engine::World* world = nullptr;
    const Engine::WebBackend* backend = nullptr;
    std::string scene;
    int moves = 0;
    std::optional<int> movesLeft;
};

Probe& TheProbe() {
    static Probe probe;
    return probe;
}

void Announce(const std::string& line) {
    std::printf("twirl: %s\n", line.c_str());
    // Flushed at once, since a test may be waiting for this very line.
    std::fflush(stdout);
}

// Sees the raised events by type. The arguments come as a base pointer, so each cast is checked,
// and an event with other arguments, or none, changes nothing.
void Raised(EventTypes type, EventArgs* args) {
    Probe& probe = TheProbe();
    if (type == EventTypes::LevelLoaded) {
        const auto* loaded = dynamic_cast<const Zu::Managers::Events::LevelLoadedArgs*>(args);
        if (!loaded) return;
        // Main menu or not is the whole distinction: every other scene type is reported as
        // "Level".
        probe.scene = loaded->LoadSceneType == LoadSceneType::MainMenuScene ? "MainMenu" : "Level";
        Announce("scene " + probe.scene);
    } else if (type == EventTypes::PlayerMove) {
        // Counts up before printing, so the first move reads "move 1". The count runs on across
        // scenes, as nothing here sets it back.
        Announce("move " + std::to_string(++probe.moves));
    } else if (type == EventTypes::SetMoveInfo) {
        if (const auto* left = dynamic_cast<const Zu::Managers::Events::IntArgs*>(args)) probe.movesLeft = left->value;
    }
}

// Indices into the board's RotateButtons, not the buttons themselves: with the first and third
// active, the result is [0,2]. Without a board, as in a menu, the array is empty.
Json OpenButtons() {
    Json open = Json::array();
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs || !refs->Board) return open;
    const auto& buttons = refs->Board->RotateButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->ButtonActive()) open.push_back(i);
    return open;
}

// Turns a game pixel into the page's client coordinates through the backend's pointer, which a
// test needs to place a real mouse event. An empty pixel gives "null", so callers can pass a
// failed lookup straight on.
std::string PointOf(const std::optional<glm::vec2>& pixel) {
    const Probe& probe = TheProbe();
    if (!pixel || !probe.backend) return "null";
    const glm::vec2 client = probe.backend->pointer().ToClient(*pixel);
    return Json{{"x", client.x}, {"y", client.y}}.dump();
}

// What the hooks return stays valid until the next call; ccall copies it.
const char* Keep(std::string text) {
    // One buffer serves every hook, so a call to any of them replaces the text the last one
    // returned.
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

}  // namespace

void TestProbe::Install(Engine::World& world, const Engine::WebBackend& backend) {
    TheProbe().world = &world;
    TheProbe().backend = &backend;
    // The observer is a plain function without a context argument, which is why its state sits in
    // the static Probe.
    Zu::Managers::Events::EventManager::SetRaiseObserver(Raised);
    world.scenes().AddSceneLoadedListener([](Engine::Scene& scene, Engine::LoadSceneMode) {
        // Other scenes are left to the LevelLoaded event in Raised, so that no scene is announced
        // from here under a second name.
        if (scene.name() != LevelEditorSession::kEditorScene) return;
        TheProbe().scene = "Editor";
        Announce("scene Editor");
    });
}

std::string TestProbe::State() {
    const Probe& probe = TheProbe();
    // Install sets world and backend together, so this one check also covers the backend calls
    // below.
    if (!probe.world) return "null";
    const Engine::PlayerStore& store = probe.world->store();
    Json state{{"scene", probe.scene},
               {"moves", probe.moves},
               {"movesLeft", probe.movesLeft ? Json(*probe.movesLeft) : Json()},
               {"level", store.GetInt("Level", 0)},
               {"coins", store.GetInt("Currency0", 0)},
               {"openButtons", OpenButtons()},
               {"audio", probe.backend->audioState()},
               {"paused", probe.backend->paused()},
               {"language", probe.world->messages().language()},
               {"time", Engine::Time::time()},
               {"frame", Engine::Time::frameCount()}};
    return state.dump();
}

// Builds the click a script would make on this name and asks ScriptPlayer for its pixel, so a test
// and a script aim at the same spot.
std::string TestProbe::ElementPoint(const std::string& name) {
    PlayerAction action;
    action.kind = PlayerAction::Kind::Click;
    action.name = name;
    return PointOf(ScriptPlayer::PixelOf(action));
}

std::string TestProbe::ElementText(const std::string& name) {
    const Engine::GameObject* element = Engine::FindGameObject(name);
    const auto* text = element ? element->GetComponentInChildren<Engine::UI::Text>() : nullptr;
    // dump puts quotes around the text, so an element that shows the word null still differs from
    // a missing element.
    return text ? Json(text->text()).dump() : "null";
}

std::string TestProbe::RotateButtonPoint(int index) {
    PlayerAction action;
    action.kind = PlayerAction::Kind::TapRotateButton;
    action.index = index;
    return PointOf(ScriptPlayer::PixelOf(action));
}

std::string TestProbe::EditorState() {
    LevelEditor* editor = Engine::FindObjectOfType<LevelEditor>();
    if (!editor) return "null";
    // The draft is the document being edited, so the answer includes changes that have not been
    // saved.
    const LevelEditDocument::Draft& draft = editor->setup.document->draft();
    Json board = Json::array();
    for (const auto& row : draft.kinds) {
        std::string letters;
        // One letter per cell, joined into one string per row.
        for (CandyObjectType kind : row) letters += LevelFileLoader::LetterOf(kind);
        board.push_back(letters);
    }
    // Stays JSON null while the editor has no simulation. Once there is one, "runs" holds one
    // count for each entry of its snapshot.
    Json simulation;
    if (const EditorSimulation* running = editor->simulation()) {
        Json runs = Json::array();
        for (const auto& figures : running->Snapshot()) runs.push_back(figures.runs);
        simulation = Json{{"runs", runs}, {"done", running->Done()}, {"error", running->Error()}};
    }
    return Json{{"board", board},
                {"moves", draft.moveCount},
                {"status", editor->statusText ? editor->statusText->text() : ""},
                {"simulation", simulation}}
        .dump();
}

std::string TestProbe::EditorNodePoint(int row, int column) {
    const Board* board = Engine::FindObjectOfType<Board>();
    const Engine::Camera* camera = Engine::Camera::main();
    // The order of these tests matters: the row must be known to be in range before its size is
    // read for the column test. On a board of 9 rows, row 8 is the last that passes and row 9
    // gives "null".
    if (!board || !camera || row < 0 || column < 0 || row >= static_cast<int>(board->BoardNodes.size()) ||
        column >= static_cast<int>(board->BoardNodes[static_cast<std::size_t>(row)].size()))
        return "null";
    const Node* node = board->BoardNodes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // Only x and y of the screen point are kept; the depth has no meaning for a click.
    return PointOf(glm::vec2(camera->WorldToScreenPoint(node->transform().position())));
}

extern "C" {

// C linkage keeps these names unmangled and the keepalive mark keeps the linker from dropping
// them, since only JavaScript calls them.
EMSCRIPTEN_KEEPALIVE const char* twirl_state() { return Keep(TestProbe::State()); }
EMSCRIPTEN_KEEPALIVE const char* twirl_element_point(const char* name) { return Keep(TestProbe::ElementPoint(name)); }
EMSCRIPTEN_KEEPALIVE const char* twirl_element_text(const char* name) { return Keep(TestProbe::ElementText(name)); }
EMSCRIPTEN_KEEPALIVE const char* twirl_rotate_button_point(int index) {
    return Keep(TestProbe::RotateButtonPoint(index));
}
EMSCRIPTEN_KEEPALIVE const char* twirl_editor_state() { return Keep(TestProbe::EditorState()); }
EMSCRIPTEN_KEEPALIVE const char* twirl_editor_node_point(int row, int column) {
    return Keep(TestProbe::EditorNodePoint(row, column));
}

}  // extern "C"
