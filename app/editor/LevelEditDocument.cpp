/*
 * Keeps the edited level as a draft and turns it back into a level file on request. Each setter
 * clamps its input, returns if nothing would change, calls WillChange to save the old draft, and
 * only then writes. Undo and Redo move whole drafts between two stacks.
 */
#include "app/editor/LevelEditDocument.h"

#include <algorithm>

#include "authoring/BoardStartInfoFiller.h"

// base_ still shares its data with the caller's level; nothing here writes to it, and Level clones
// it first.
LevelEditDocument::LevelEditDocument(const LevelFile& level) : base_(level) {
    const LevelData& data = *level.Data;
    draft_.rows = level.LineMaxCount;
    draft_.columns = level.ColumnMaxCount;
    draft_.colorCount = data.ColorCount;
    draft_.moveCount = data.MoveCount;
    draft_.tasks = data.TaskInfos;
    if (data.BoardStartInfo)
        draft_.kinds = BoardStartInfoFiller::KindsOf(*data.BoardStartInfo);
    else
        draft_.kinds.assign(draft_.rows, std::vector<CandyObjectType>(draft_.columns, CandyObjectType::None));
}

// Must run before the draft is altered, and only when a change is certain, or undo would gain a
// step that does nothing. A stroke over five nodes saves one draft, at the first node that
// changes. A new change also drops what could have been redone.
void LevelEditDocument::WillChange() {
    if (inStroke_ && strokeRecorded_) return;
    undo_.push_back(draft_);
    redo_.clear();
    strokeRecorded_ = inStroke_;
}

void LevelEditDocument::BeginStroke() {
    inStroke_ = true;
    strokeRecorded_ = false;
}

void LevelEditDocument::EndStroke() { inStroke_ = false; }

bool LevelEditDocument::Paint(int row, int column, CandyObjectType kind) {
    if (row < 0 || row >= draft_.rows || column < 0 || column >= draft_.columns) return false;
    if (draft_.kinds[row][column] == kind) return false;
    WillChange();
    draft_.kinds[row][column] = kind;
    return true;
}

void LevelEditDocument::Resize(int rows, int columns) {
    rows = std::clamp(rows, kMinSide, kMaxSide);
    columns = std::clamp(columns, kMinSide, kMaxSide);
    if (rows == draft_.rows && columns == draft_.columns) return;
    WillChange();
    draft_.kinds.resize(rows, std::vector<CandyObjectType>(columns, CandyObjectType::None));
    // Rows added above already have the new width; this fits the old ones. Going from 8x8 to 9x7
    // adds a row of seven None cells, then cuts the last column from the first eight rows.
    for (auto& row : draft_.kinds) row.resize(columns, CandyObjectType::None);
    draft_.rows = rows;
    draft_.columns = columns;
}

void LevelEditDocument::SetRows(int rows) { Resize(rows, draft_.columns); }
void LevelEditDocument::SetColumns(int columns) { Resize(draft_.rows, columns); }

void LevelEditDocument::SetColorCount(int colors) {
    colors = std::clamp(colors, kMinColors, kMaxColors);
    if (colors == draft_.colorCount) return;
    WillChange();
    draft_.colorCount = colors;
}

void LevelEditDocument::SetMoveCount(int moves) {
    moves = std::clamp(moves, 1, kMaxMoves);
    if (moves == draft_.moveCount) return;
    WillChange();
    draft_.moveCount = moves;
}

int LevelEditDocument::TaskCount(CandyObjectType kind) const {
    for (const TaskInfos& task : draft_.tasks)
        if (task.TargetCandyObjectType == kind) return task.TargetCount;
    return 0;
}

void LevelEditDocument::SetTaskCount(CandyObjectType kind, int count) {
    count = std::clamp(count, 0, kMaxTaskCount);
    if (count == TaskCount(kind)) return;
    WillChange();
    auto& tasks = draft_.tasks;
    const auto task = std::find_if(tasks.begin(), tasks.end(),
                                   [kind](const TaskInfos& t) { return t.TargetCandyObjectType == kind; });
    // The task exists here: TaskCount gives 0 for a missing one, and a count equal to it has
    // already returned.
    if (count == 0)
        tasks.erase(task);
    else if (task == tasks.end())
        tasks.push_back({kind, count});
    else
        task->TargetCount = count;
}

void LevelEditDocument::Undo() {
    if (undo_.empty()) return;
    redo_.push_back(draft_);
    draft_ = undo_.back();
    undo_.pop_back();
}

void LevelEditDocument::Redo() {
    if (redo_.empty()) return;
    // Pushed directly and not through WillChange, which would clear the redo stack being read.
    undo_.push_back(draft_);
    draft_ = redo_.back();
    redo_.pop_back();
}

LevelFile LevelEditDocument::Level() const {
    LevelFile level = base_;
    level.LineMaxCount = draft_.rows;
    level.ColumnMaxCount = draft_.columns;
    // A fresh copy of the data, so that levels handed out earlier and base_ keep their own values.
    level.Data = std::make_shared<LevelData>(*base_.Data);
    level.Data->ColorCount = draft_.colorCount;
    level.Data->MoveCount = draft_.moveCount;
    level.Data->TaskInfos = draft_.tasks;
    level.Data->BoardStartInfo = BoardStartInfoFiller::SetBoardStartInfo(draft_.kinds);
    return level;
}
