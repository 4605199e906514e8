#pragma once
#include <vector>

#include "authoring/LevelFile.h"
#include "board/TaskInfos.h"
#include "framework/core/CandyObjectType.h"

// The level being edited: its board of kinds (None: a random colour), its
// size, colours, moves and tasks, over the level file it came from (which
// keeps what the editor does not change: node distance, palette entry,
// tutorial settings, file name), with undo and redo of every change.
//
// A drag paints many nodes as one change: BeginStroke, Paint..., EndStroke.
class LevelEditDocument {
public:
    static constexpr int kMinSide = 2;
    static constexpr int kMaxSide = 12;
    static constexpr int kMinColors = 2;
    static constexpr int kMaxColors = 7;
    static constexpr int kMaxMoves = 999;
    static constexpr int kMaxTaskCount = 10000;

    explicit LevelEditDocument(const LevelFile& level);

    struct Draft {
        int rows = 0;
        int columns = 0;
        int colorCount = 0;
        int moveCount = 0;
        std::vector<std::vector<CandyObjectType>> kinds;  // [row][column], row 0 first
        std::vector<TaskInfos> tasks;
        bool operator==(const Draft&) const = default;
    };
    const Draft& draft() const { return draft_; }

    void BeginStroke();
    void EndStroke();
    // False when the node already holds the kind (nothing changes).
    bool Paint(int row, int column, CandyObjectType kind);
    // Sizes, colours and moves are clamped to what a level file allows; a
    // grown board gets random cells, a shrunk one loses its far rows or columns.
    void SetRows(int rows);
    void SetColumns(int columns);
    void SetColorCount(int colors);
    void SetMoveCount(int moves);
    // A count of 0 removes the kind's task; a new kind's task goes last.
    void SetTaskCount(CandyObjectType kind, int count);
    int TaskCount(CandyObjectType kind) const;

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // The level file as edited, its starting board written from the kinds.
    LevelFile Level() const;

private:
    // Records the state before a change; inside a stroke only its first change.
    void WillChange();
    void Resize(int rows, int columns);

    LevelFile base_;
    Draft draft_;
    std::vector<Draft> undo_;
    std::vector<Draft> redo_;
    bool inStroke_ = false;
    bool strokeRecorded_ = false;
};
