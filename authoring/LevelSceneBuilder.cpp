/*
 * Assembles the object tree of a playable level from the shared content and one level file. The
 * helpers append their objects to a single root, so the order of calls in Build, and of Add inside
 * a helper, fixes the hierarchy order. Some objects are passed from step to step: the camera's
 * shake to the feedback listener, the background to the board, and the laid-out board to the
 * tutorial. The level values are used without checks here, so they must already have passed the
 * loader.
 */
#include "authoring/LevelSceneBuilder.h"

#include "authoring/BackgroundBuilder.h"
#include "authoring/BoardCameraFraming.h"
#include "authoring/BoardLayers.h"
#include "authoring/BoardLayoutBuilder.h"
#include "authoring/BoardStartInfoFiller.h"
#include "authoring/CandyMeshes.h"
#include "authoring/GameContent.h"
#include "authoring/LookMaterial.h"
#include "authoring/NodeTemplate.h"
#include "authoring/RotateButtonTemplate.h"
#include "authoring/SceneLevelData.h"
#include "authoring/TutorialBuilder.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/BoardFlowChecker.h"
#include "board/BoardMatchController.h"
#include "board/BoardStartCreator.h"
#include "board/GameClassesReferences.h"
#include "board/PuzzleSelectSystem.h"
#include "board/RotateButton.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "framework/core/LevelInitializableCheck.h"
#include "framework/scenes/LevelPrefab.h"
#include "rules/CameraShakeFeedback.h"
#include "rules/FeedbackListener.h"
#include "rules/BoardStuckCheck.h"
#include "rules/LevelStartController.h"
#include "rules/LevelWinLoseListener.h"
#include "skills/BoardSpecialCandyMoveController.h"
#include "skills/ExplosionNodeContactCheckWithSpecialTask.h"

namespace {

using Engine::GameObject;

// The board's background is scaled by the layout builder to C x 0.0973 of
// its mesh, so the mesh is drawn that much larger.
constexpr float kBackgroundScalePerColumn = 0.0973f;
// The rim of background left beyond the outer tiles on each side.
constexpr float kBackgroundMargin = 0.6f;
constexpr glm::vec4 kBackgroundColor{0.36f, 0.24f, 0.55f, 1.0f};
// Added once to the full width and depth, so the ground reaches 20 past the board's cells on each
// side. Five columns at 2.55 give 12.75 + 40 = 52.75.
constexpr float kGroundMargin = 40.0f;

GameObject& Child(GameObject& parent, const char* name) { return *GameObject::Create(name, &parent.transform()); }

// Puts the component on a new child object of its own and returns the component, so the caller can
// set its fields straight away.
template <typename T>
T* Add(GameObject& parent, const char* name) {
    return Child(parent, name).AddComponent<T>();
}

// Half a node spacing back from the origin on x and z: -1.275 for a spacing of 2.55. The ground
// and the board's background both use it, so they stay centred on the same point.
glm::vec3 BoardCentre(const LevelFile& level) { return {-level.NodeDistance * 0.5f, 0.0f, -level.NodeDistance * 0.5f}; }

// Returns the shake because the listener that is given it is created later, in AddRules.
CameraShakeFeedback* AddCamera(GameObject& root, const GameContent& content, const LevelFile& level) {
    GameObject& object = Child(root, "Main Camera");
    object.SetTag(Engine::Camera::kMainCameraTag);
    auto* camera = object.AddComponent<Engine::Camera>();
    BoardCameraFraming::Frame(*camera, level.LineMaxCount, level.ColumnMaxCount, level.NodeDistance,
                              content.boardLook.node.tileSize);
    auto* shake = object.AddComponent<CameraShakeFeedback>();
    // The shake is given the transform of the camera object it sits on.
    shake->CameraTransform = &object.transform();
    return shake;
}

// PaletteEntry is used as an index without a check. The loader keeps it below the palette size it
// was given, so that size has to come from this same palette.
void AddLightAndBackground(GameObject& root, const GameContent& content, const LevelFile& level) {
    GameObject& light = Child(root, "Light");
    light.transform().SetEulerAngles(glm::vec3(60.0f, -30.0f, 0.0f));
    light.AddComponent<Engine::Light>();
    auto* background = Add<Engine::GradientBackground>(root, "Background");
    // The level's own entry shows until the colour cycle's first frame,
    // which starts on an entry of its own shuffle.
    const BackgroundPalette::ColorBP& colors = content.palette.colors[static_cast<std::size_t>(level.PaletteEntry)];
    background->material()->SetColor("_TopColor", colors.TopColor);
    background->material()->SetColor("_BottomColor", colors.BottomColor);
    BackgroundBuilder::AddColorCycle(*background, content.palette);
}

// Has a collider and no renderer, so it is never drawn. Its layer is the one that AddRules puts in
// the selection's ground mask; the two must change together.
void AddGround(GameObject& root, const LevelFile& level) {
    GameObject& ground = Child(root, "Ground");
    ground.SetLayer(BoardLayers::Ground);
    ground.transform().SetPosition(BoardCentre(level) + glm::vec3(0.0f, -1.0f, 0.0f));
    const float width = level.NodeDistance * static_cast<float>(level.ColumnMaxCount) + kGroundMargin;
    const float depth = level.NodeDistance * static_cast<float>(level.LineMaxCount) + kGroundMargin;
    ground.AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(width, 0.2f, depth));
}

GameObject& AddBoardBackground(GameObject& root, const GameContent& content, const LevelFile& level) {
    GameObject& background = Child(root, "BoardBG");
    background.transform().SetPosition(BoardCentre(level) + glm::vec3(0.0f, -0.45f, 0.0f));
    const float scale = static_cast<float>(level.ColumnMaxCount) * kBackgroundScalePerColumn;
    const float d = level.NodeDistance;
    const float tile = content.boardLook.node.tileSize;
    // Spans from the first node centre to the last, plus one tile for the two outer halves and a
    // margin on both sides. Five columns at 2.55 with a tile of 2 give 4 x 2.55 + 2 + 1.2 = 13.4.
    const glm::vec3 size(d * static_cast<float>(level.ColumnMaxCount - 1) + tile + 2.0f * kBackgroundMargin, 0.2f,
                         d * static_cast<float>(level.LineMaxCount - 1) + tile + 2.0f * kBackgroundMargin);
    // The size and the corner radius are both divided by the scale that the layout builder applies
    // later, so they end up as computed above. For five columns the scale is 0.4865, and a width
    // of 13.4 is built as about 27.5.
    auto mesh = Engine::MeshBuilder::RoundedBox(size / scale, 0.5f / scale);
    LookMaterial::AddVisual(background, "Mesh", mesh, kBackgroundColor);
    return background;
}

// Fills in the board's fields first and lays it out last: GetNode is handed just the board and the
// starting kinds, so the sizes, templates and background must already be set on it.
Board& AddBoard(GameObject& root, const GameContent& content, const LevelFile& level, GameObject& background) {
    auto* board = Add<Board>(root, "Board");
    board->LineMaxCount = level.LineMaxCount;
    board->ColumnMaxCount = level.ColumnMaxCount;
    board->NodeDistance = level.NodeDistance;
    board->NodeGameObject = NodeTemplate::Build(content.boardLook.node);
    board->RotateButtonGameObject = RotateButtonTemplate::Build(content.boardLook.rotateButton);
    board->BoardBGCanvas = &background;
    // A level without a starting board passes empty cells, the same convention that
    // LevelWinnability uses.
    const auto& start = level.Data->BoardStartInfo;
    BoardLayoutBuilder::GetNode(*board, start ? BoardStartInfoFiller::KindsOf(*start) : RotateButtonPlaces::Cells{});
    return *board;
}

// The candy materials and meshes come from the same look and should be changed as a pair. A new
// component belongs after those it depends on, since its place here becomes its place in the
// hierarchy.
void AddBoardComponents(GameObject& root, const GameContent& content) {
    auto* fill = Add<BoardFillManager>(root, "BoardFillManager");
    fill->StandardCandyMaterials = CandyMeshes::StandardCandyMaterials(content.boardLook.candy);
    fill->StandardCandyMeshes = CandyMeshes::StandardCandyMeshes(content.boardLook.candy);
    Add<BoardStartCreator>(root, "BoardStartCreator");
    Add<RotateButtonSpecialTaskCheck>(root, "RotateButtonSpecialTaskCheck");
    Add<BoardMatchController>(root, "BoardMatchController");
    Add<BoardFlowChecker>(root, "BoardFlowChecker");
    auto* special = Add<BoardSpecialCandyMoveController>(root, "BoardSpecialCandyMoveController");
    special->SetBombSkill(content.skills.bombSkill);
    special->SetRocketSkill(content.skills.rocketSkill);
    Add<ExplosionNodeContactCheckWithSpecialTask>(root, "ExplosionNodeContactCheckWithSpecialTask");
}

void AddRules(GameObject& root, const LevelFile& level, CameraShakeFeedback& shake) {
    Add<LevelWinLoseListener>(root, "LevelWinLoseListener");
    Add<LevelStartController>(root, "LevelStartController")->TutorialLevel = level.TutorialLevel;
    Add<FeedbackListener>(root, "FeedbackListener")->ExplosionCameraShakeFeedback = &shake;
    auto* selection = Add<PuzzleSelectSystem>(root, "PuzzleSelectSystem");
    // Each mask holds a single layer, so the selection can ask for selectable objects, the ground
    // or nodes separately.
    selection->selectableObjectLayer = Engine::LayerMask::Of({BoardLayers::Selectable});
    selection->groundLayer = Engine::LayerMask::Of({BoardLayers::Ground});
    selection->nodeLayer = Engine::LayerMask::Of({BoardLayers::Node});
    Add<BoardStuckCheck>(root, "BoardStuckCheck");
}

// The layout builder puts the buttons after the nodes, in creation order.
RotateButton& TutorialButton(Board& board, const LevelFile& level) {
    // Skips one child per cell and then counts buttons: on a 5 by 5 board, button 2 is child 25 +
    // 2 = 27. This relies on the board having a child for each cell, holes included, ahead of its
    // first button.
    const std::size_t index =
        static_cast<std::size_t>(level.LineMaxCount * level.ColumnMaxCount + level.TutorialButton);
    // Neither the child nor its component is checked, so TutorialButton must lie within the
    // buttons really built; the loader bounds it by the list from RotateButtonPlaces.
    return *board.transform().GetChild(index).gameObject().GetComponent<RotateButton>();
}

}  // namespace

void LevelSceneBuilder::Build(const GameContent& content, const LevelFile& level, const char* name) {
    GameObject& root = *GameObject::Create(name);
    root.AddComponent<Zu::Managers::Scene::LevelPrefab>();
    root.AddComponent<Zu::Managers::LevelInitializableCheck>();
    CameraShakeFeedback* shake = AddCamera(root, content, level);
    AddLightAndBackground(root, content, level);
    AddGround(root, level);
    Add<GameClassesReferences>(root, "GameClassesReferences");
    Add<SceneLevelData>(root, "SceneLevelData")->LevelData = level.Data;
    // Made before the board, which keeps a pointer to it.
    GameObject& background = AddBoardBackground(root, content, level);
    Board& board = AddBoard(root, content, level, background);
    AddBoardComponents(root, content);
    AddRules(root, level, *shake);
    // Has to follow AddBoard, because the rotate button it is given is a child of the laid-out
    // board.
    if (level.TutorialLevel) TutorialBuilder::BuildLevel(root, TutorialButton(board, level));
}
