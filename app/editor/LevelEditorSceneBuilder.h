#pragma once
#include <memory>

#include "app/editor/LevelEditor.h"

// Fills the editor's scene: the board of the edited size laid out as in
// play (camera, light, background, nodes and rotate buttons), a
// BoardStartInfoFiller with a placeholder over every node, and the
// interface: the fields and tasks at the top, the palette of every kind and
// the commands (Undo, Redo, Play, Save, Simulate) at the bottom, a status
// line and the simulation's figures.
//
// Interface names, for scripts and tests: "Palette<Kind>" (the kinds'
// names, "PaletteNone" for a random colour), "RowsMinus", "RowsPlus",
// "ColumnsMinus", "ColumnsPlus", "ColorsMinus", "ColorsPlus", "MovesMinus",
// "MovesPlus", "TaskMinus", "TaskPlus", "Undo", "Redo", "Play", "Save",
// "Simulate"; texts "EditorFields", "EditorTasks", "EditorStatus",
// "EditorSimulation".
class LevelEditorSceneBuilder {
public:
    static LevelEditor& Build(const LevelEditor::Setup& setup);
};
