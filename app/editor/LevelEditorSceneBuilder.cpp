/*
 * Assembles the editor's scene under one root object and ties it together through the LevelEditor
 * component on that root. Build makes the camera, light, background and filler first, then the
 * editor, then the interface, whose buttons call straight into the editor and whose texts the
 * editor reaches through pointers stored in it. Build itself lays out no board: that happens when
 * the editor's rebuildBoard is called, which replaces the former board and then has the filler
 * work on the new one. Camera, filler and canvas share the editor's root, so the closures can hold
 * them by plain pointer or reference.
 */
#include "app/editor/LevelEditorSceneBuilder.h"

#include <fmt/format.h>

#include "app/editor/CandyPreviews.h"
#include "authoring/BoardCameraFraming.h"
#include "authoring/BoardLayoutBuilder.h"
#include "ui/effects/HorizontalCamera.h"
#include "authoring/BoardStartInfoFiller.h"
#include "authoring/BoardStartInfoFillerChildObject.h"
#include "authoring/ContentValues.h"
#include "authoring/GameContent.h"
#include "authoring/NodeTemplate.h"
#include "authoring/RotateButtonTemplate.h"
#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "board/Board.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Engine::GameObject;
using K = CandyObjectType;

constexpr glm::vec4 kTopColor{0.36f, 0.30f, 0.62f, 1.0f};
constexpr glm::vec4 kBottomColor{0.16f, 0.12f, 0.30f, 1.0f};
constexpr glm::vec4 kButtonColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr glm::vec4 kCommandColor{0.98f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kInk{0.15f, 0.12f, 0.25f, 1.0f};
constexpr glm::vec4 kLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kTextSize = 30.0f;
constexpr float kLabelInset = 6.0f;
constexpr glm::vec4 kPanelColor{0.05f, 0.03f, 0.12f, 0.8f};

// The palette: a random colour, the seven colours, the specials, the
// special-task objects and the hole (no node).
constexpr K kPalette[] = {K::None,           K::RedCandy,    K::YellowCandy, K::BlueCandy,
                          K::TurquoiseCandy, K::GreenCandy,  K::OrangeCandy, K::PurpleCandy,
                          K::BombCandy,      K::RocketCandy, K::BoxOneSpecialTaskCandy,
                          K::BoxDoubleSpecialTaskCandy,      K::BallonSpecialTaskCandy,
                          K::PlateSpecialTaskCandy,          K::NoNode};
constexpr glm::vec4 kHoleColor{0.08f, 0.06f, 0.16f, 1.0f};

// The seven colours are looked up by their distance from RedCandy, so their enumerators must stay
// contiguous and in the order of the look's palette. A kind without a colour of its own, such as
// None, gets the plain button colour.
glm::vec4 SwatchColor(K kind, const BoardLook& look) {
    if (kind >= K::RedCandy && kind <= K::PurpleCandy)
        return look.candy.palette[static_cast<std::size_t>(kind) - static_cast<std::size_t>(K::RedCandy)];
    switch (kind) {
        case K::BombCandy: return look.special.bombColor;
        case K::RocketCandy: return look.special.rocketTipColor;
        case K::BoxOneSpecialTaskCandy: return look.specialTask.boxColor;
        case K::BoxDoubleSpecialTaskCandy: return look.specialTask.crateColor;
        case K::BallonSpecialTaskCandy: return look.specialTask.balloonColor;
        case K::PlateSpecialTaskCandy: return look.specialTask.plateColor;
        case K::NoNode: return kHoleColor;
        default: return kButtonColor;
    }
}

// Searches the content's name table by value and takes the first match. The result becomes part of
// both a button's name and its message key, so renaming a kind in the table changes both; a kind
// the table lacks becomes "None".
std::string KindName(K kind) {
    for (const auto& [name, value] : ContentValues::CandyTypes())
        if (value == kind) return std::string(name);
    return "None";
}

// A pill with the message `label` on it.
void Button(GameObject& canvas, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
            const std::string& label, const glm::vec4& color, const glm::vec4& ink, std::function<void()> action) {
    Engine::UI::RectTransform& button = UiBuild::Element(name, canvas, anchor, position, size);
    // A corner radius of half the height makes the ends half circles: a 60 high button gets a
    // radius of 30.
    UiBuild::Picture(button, UiSprites::RoundedRect(size, size.y * 0.5f), color, true);
    UiBuild::MessageLabel(UiBuild::Stretched("Label", button.gameObject(), kLabelInset), label, kTextSize, ink);
    button.gameObject().AddComponent<Engine::UI::Button>()->onClick().AddListener(std::move(action));
}

Engine::UI::Text& Line(GameObject& canvas, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, float textSize) {
    auto& rect = UiBuild::Element(name, canvas, anchor, position, size);
    Engine::UI::Text& text = UiBuild::Label(rect, "", textSize, kLight);
    // Wrapping keeps a long status or task list within the given width instead of running on in
    // one line.
    text.SetHorizontalOverflow(Engine::UI::Text::HorizontalOverflow::Wrap);
    return text;
}

// A "-" and a "+" button for one field, in a row at the top, under the message `label`.
void Stepper(GameObject& canvas, const char* name, const char* label, float x, std::function<void(int)> change) {
    const glm::vec2 top{0.5f, 1.0f};
    UiBuild::MessageLabel(UiBuild::Element(fmt::format("{}Label", name), canvas, top, {x, -200.0f}, {196.0f, 40.0f}),
                          label, 26.0f, kLight);
    // The two centres are 100 apart and each button is 90 wide, which leaves a gap of 10. With the
    // steppers 200 apart, a "+" and the next field's "-" are also 100 apart, so the whole row is
    // evenly spaced. Each lambda holds its own copy of `change`, since both outlive this call.
    Button(canvas, fmt::format("{}Minus", name), top, {x - 50.0f, -250.0f}, {90.0f, 60.0f}, "editor.minus",
           kButtonColor, kInk, [change] { change(-1); });
    Button(canvas, fmt::format("{}Plus", name), top, {x + 50.0f, -250.0f}, {90.0f, 60.0f}, "editor.plus",
           kButtonColor, kInk, [change] { change(1); });
}

// Needs the editor to exist already: the callbacks keep a reference to it, and its text and panel
// pointers are filled in here. Offsets are taken from the anchor, so a negative y goes down from
// the top edge and a positive y goes up from the bottom edge.
void BuildInterface(GameObject& root, LevelEditor& editor, const BoardLook& look) {
    GameObject& canvas = *GameObject::Create("EditorCanvas", &root.transform());
    canvas.AddComponent<Engine::UI::Canvas>()->SetScaleMode(Engine::UI::Canvas::ScaleMode::Expand);
    Engine::UI::RectTransform::Of(canvas);
    const glm::vec2 top{0.5f, 1.0f};
    const glm::vec2 bottom{0.5f, 0.0f};
    editor.fieldsText = &Line(canvas, "EditorFields", top, {0.0f, -50.0f}, {1040.0f, 44.0f}, 32.0f);
    editor.tasksText = &Line(canvas, "EditorTasks", top, {0.0f, -120.0f}, {1040.0f, 90.0f}, 26.0f);
    Stepper(canvas, "Rows", "editor.rows", -400.0f, [&editor](int by) { editor.ChangeRows(by); });
    Stepper(canvas, "Columns", "editor.columns", -200.0f, [&editor](int by) { editor.ChangeColumns(by); });
    Stepper(canvas, "Colors", "editor.colors", 0.0f, [&editor](int by) { editor.ChangeColors(by); });
    Stepper(canvas, "Moves", "editor.moves", 200.0f, [&editor](int by) { editor.ChangeMoves(by); });
    Stepper(canvas, "Task", "editor.task", 400.0f, [&editor](int by) { editor.ChangeTask(by); });
    editor.statusText = &Line(canvas, "EditorStatus", top, {0.0f, -330.0f}, {1040.0f, 80.0f}, 24.0f);
    // The figures stand under the status line, above the board, on a dark panel.
    auto& panel = UiBuild::Element("EditorSimulationPanel", canvas, top, {0.0f, -440.0f}, {1060.0f, 150.0f});
    UiBuild::Picture(panel, UiSprites::RoundedRect({1060.0f, 150.0f}, 20.0f), kPanelColor);
    editor.simulationText = &Line(panel.gameObject(), "EditorSimulation", {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {1040.0f, 140.0f}, 26.0f);
    // The editor gets the panel as well as the text in it, because the text cannot be seen while
    // its parent is inactive.
    editor.simulationPanel = &panel.gameObject();
    panel.gameObject().SetActive(false);  // until Simulate

    // The palette in two rows of eight, the commands under it.
    for (std::size_t i = 0; i < std::size(kPalette); ++i) {
        const K kind = kPalette[i];
        // The column is the remainder and the row the whole-number quotient, so i = 9
        // (RocketCandy) lands in column 1 of row 1, at x = -330 and y = 170. Columns run from -462
        // to 462, centred on the anchor; a palette of more than 16 kinds would start a third row
        // at y = 80, close to the commands.
        const float x = -462.0f + 132.0f * static_cast<float>(i % 8);
        const float y = 260.0f - 90.0f * static_cast<float>(i / 8);
        const glm::vec4 color = SwatchColor(kind, look);
        // A rough brightness, the sum of the three channels out of 3, picks the ink that stays
        // readable: the hole's colour adds up to 0.30 and gets light text, the plain button's to
        // 3.0 and gets dark text. Alpha is not counted.
        const bool dark = color.r + color.g + color.b < 1.4f;
        Button(canvas, "Palette" + KindName(kind), bottom, {x, y}, {124.0f, 76.0f}, "editor.kind." + KindName(kind),
               color, dark ? kLight : kInk, [&editor, kind] { editor.Select(kind); });
    }
    // The three arrays are matched by index and the loop below counts to five, so a new command
    // needs an entry in each, a higher bound and new spacing. The present x positions run from
    // -420 to 420 in steps of 210.
    const char* commands[] = {"Undo", "Redo", "Play", "Save", "Simulate"};
    const char* labels[] = {"editor.undo", "editor.redo", "editor.play", "editor.save", "editor.simulate"};
    const std::function<void()> actions[] = {[&editor] { editor.Undo(); }, [&editor] { editor.Redo(); },
                                             [&editor] { editor.Play(); }, [&editor] { editor.Save(); },
                                             [&editor] { editor.Simulate(); }};
    for (int i = 0; i < 5; ++i)
        Button(canvas, commands[i], bottom, {-420.0f + 210.0f * static_cast<float>(i), 60.0f}, {196.0f, 80.0f},
               labels[i], kCommandColor, kInk, actions[i]);
}

// The board of the given size, laid out as the level scene lays it out.
void BuildBoard(GameObject& root, const GameContent& content, const LevelFile& level, int rows, int columns,
                Engine::Camera& camera) {
    // The old board and background go at once rather than later, so that a search by type or name
    // under the root finds only the new ones. On the first call there is nothing to remove.
    if (Board* old = root.GetComponentInChildren<Board>()) Engine::DestroyImmediate(&old->gameObject());
    if (Engine::Transform* old = root.transform().Find("BoardBG")) Engine::DestroyImmediate(&old->gameObject());
    // The layout builder scales the background to the board's width; the editor draws none.
    GameObject& background = *GameObject::Create("BoardBG", &root.transform());
    GameObject& object = *GameObject::Create("Board", &root.transform());
    auto* board = object.AddComponent<Board>();
    // The layout builder receives nothing but the board, so size, spacing, templates and
    // background all have to be set before GetNode. Rows are the board's lines.
    board->LineMaxCount = rows;
    board->ColumnMaxCount = columns;
    board->NodeDistance = level.NodeDistance;
    board->NodeGameObject = NodeTemplate::Build(content.boardLook.node);
    board->RotateButtonGameObject = RotateButtonTemplate::Build(content.boardLook.rotateButton);
    board->BoardBGCanvas = &background;
    BoardLayoutBuilder::GetNode(*board);
    // A new size gets a new framing.
    if (auto* old = camera.gameObject().GetComponent<BoardCameraFraming>()) Engine::Destroy(old);
    // Both camera components belong to the former size, so they are given up before Frame sets the
    // camera for the new rows and columns.
    if (auto* old = camera.gameObject().GetComponent<HorizontalCamera>()) Engine::Destroy(old);
    BoardCameraFraming::Frame(camera, rows, columns, level.NodeDistance, content.boardLook.node.tileSize);
}

}  // namespace

// The setup must hold both a document and content, as both are dereferenced at once.
LevelEditor& LevelEditorSceneBuilder::Build(const LevelEditor::Setup& setup) {
    const GameContent& content = *setup.content;
    // A copy from the moment the scene is built. Later edits do not reach it, which is harmless
    // because BuildBoard reads only NodeDistance from it and gets the current rows and columns as
    // arguments.
    const LevelFile level = setup.document->Level();
    GameObject& root = *GameObject::Create("LevelEditor");

    GameObject& cameraObject = *GameObject::Create("Main Camera", &root.transform());
    cameraObject.SetTag(Engine::Camera::kMainCameraTag);
    auto* camera = cameraObject.AddComponent<Engine::Camera>();
    GameObject& light = *GameObject::Create("Light", &root.transform());
    light.transform().SetEulerAngles(glm::vec3(60.0f, -30.0f, 0.0f));
    light.AddComponent<Engine::Light>();
    auto* background = GameObject::Create("Background", &root.transform())->AddComponent<Engine::GradientBackground>();
    background->material()->SetColor("_TopColor", kTopColor);
    background->material()->SetColor("_BottomColor", kBottomColor);

    auto* filler = GameObject::Create("BoardStartInfoFiller", &root.transform())->AddComponent<BoardStartInfoFiller>();
    filler->CandyPrefabs = CandyPreviews::Build(content.boardLook);
    // Each placeholder is given the address of the filler's previews, not a copy, so one set
    // serves them all and must stay in place as long as they do.
    filler->BoardStartInfoFillerChildObject = {"Placeholder", [filler](GameObject& placeholder) {
                                                   placeholder.AddComponent<BoardStartInfoFillerChildObject>()
                                                       ->CandyPrefabs = &filler->CandyPrefabs;
                                               }};

    auto* editor = root.AddComponent<LevelEditor>();
    // This copy also shares ownership of the content, which keeps the reference captured by
    // rebuildBoard below valid for as long as the editor holds it.
    editor->setup = setup;
    editor->filler = filler;
    // `root` and `content` are references already, so capturing them reaches the objects
    // themselves; `level` is a local of Build and has to be captured by value. The filler comes
    // after the board because its placeholders stand over the new nodes.
    editor->rebuildBoard = [&root, &content, level, camera, filler](int rows, int columns) {
        BuildBoard(root, content, level, rows, columns, *camera);
        filler->GetBoardStartInfoFillerChildObject();
    };
    BuildInterface(root, *editor, content.boardLook);
    return *editor;
}
