#pragma once

struct GameContent;
struct LevelFile;

// Fills a level scene from its level file. The root (named after the
// scene, a LevelPrefab and the LevelInitializableCheck) holds, in this
// hierarchy order, which is the order of initialisation:
//
//   Main Camera (framing the board for every screen shape, with its shake),
//   Light, Background (drifting through the palette), Ground (the surface under the board, on the ground layer),
//   GameClassesReferences, SceneLevelData, BoardBG, Board (its nodes, on
//   the node layer, then its rotate buttons, laid out by
//   BoardLayoutBuilder), BoardFillManager, BoardStartCreator,
//   RotateButtonSpecialTaskCheck, BoardMatchController, BoardFlowChecker,
//   BoardSpecialCandyMoveController, ExplosionNodeContactCheckWithSpecialTask,
//   LevelWinLoseListener, LevelStartController, FeedbackListener,
//   PuzzleSelectSystem, BoardStuckCheck, and on a tutorial level Tutorial0
//   last.
//
// GameClassesReferences comes first of the level's components, Board
// before the three that read it; the camera stands before the selection,
// which takes the main camera when it wakes.
class LevelSceneBuilder {
public:
    static void Build(const GameContent& content, const LevelFile& level, const char* name);
};
