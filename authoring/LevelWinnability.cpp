/*
 * Rejects a level whose starting position already rules out a win. Check looks at the rotate
 * buttons first, since without an open one no move exists, and then compares each task with what
 * the board holds and what can still arrive. It makes no attempt to play the level, so passing
 * means just that none of these obstacles was found.
 */
#include "authoring/LevelWinnability.h"

#include <string>

#include <fmt/format.h>

#include "authoring/LevelFile.h"
#include "authoring/RotateButtonPlaces.h"
#include "framework/content/ContentNode.h"

using Zu::Data::ContentNode;

namespace {

// This test and IsColour compare enum values, so the kinds of each group must stay next to each
// other in CandyObjectType, with the same first and last members.
bool IsSpecialTask(CandyObjectType kind) {
    return kind >= CandyObjectType::BoxOneSpecialTaskCandy && kind <= CandyObjectType::PlateSpecialTaskCandy;
}

bool IsColour(CandyObjectType kind) {
    return kind >= CandyObjectType::RedCandy && kind <= CandyObjectType::PurpleCandy;
}

// Counts from red as 0. With a ColorCount of 4, the indexes 0 to 3 are in play and 4 and above are
// not.
int ColourIndex(CandyObjectType kind) {
    return static_cast<int>(kind) - static_cast<int>(CandyObjectType::RedCandy);
}

int CountOf(const LevelWinnability::Cells& cells, CandyObjectType kind) {
    int count = 0;
    for (const auto& row : cells)
        for (const CandyObjectType cell : row) count += cell == kind ? 1 : 0;
    return count;
}

// The layout builder's buttons, each serving (i, j), (i, j+1), (i+1, j+1), (i+1, j).
bool AnyButtonOpen(const LevelWinnability::Cells& cells, const std::vector<std::pair<int, int>>& buttons) {
    for (const auto& [row, column] : buttons) {
        const auto i = static_cast<std::size_t>(row);
        const auto j = static_cast<std::size_t>(column);
        // One special task on any of the four nodes closes the button: a box at (1, 1) closes the
        // one at (0, 0). The indexes are not checked, so a button's four nodes must lie inside
        // cells.
        const bool closed = IsSpecialTask(cells[i][j]) || IsSpecialTask(cells[i][j + 1]) ||
                            IsSpecialTask(cells[i + 1][j + 1]) || IsSpecialTask(cells[i + 1][j]);
        if (!closed) return true;
    }
    return false;
}

void CheckTask(const ContentNode& task, const TaskInfos& info, int colorCount, const LevelWinnability::Cells& cells) {
    const CandyObjectType kind = info.TargetCandyObjectType;
    const int onBoard = CountOf(cells, kind);
    // Enough on the board settles the task whatever its kind. Otherwise 2 plates for a target of 3
    // fail below, while a colour in play or a bomb passes, as more may come.
    if (onBoard >= info.TargetCount) return;
    const ContentNode count = task.Member("TargetCount", "");
    if (IsSpecialTask(kind))
        count.Fail(fmt::format("expected at most {}, the number of this kind on the starting board; refills bring "
                               "none",
                               onBoard));
    if (IsColour(kind) && ColourIndex(kind) >= colorCount)
        count.Fail(fmt::format("expected at most {}, the number of this colour on the starting board; with "
                               "ColorCount {} the level never draws it",
                               onBoard, colorCount));
}

}  // namespace

void LevelWinnability::Check(const ContentNode& root, const LevelFile& level, const Cells& cells) {
    const auto buttons = RotateButtonPlaces::Of(level.LineMaxCount, level.ColumnMaxCount, cells);
    if (buttons.empty())
        root.Member("BoardStartInfo", "")
            .Fail("expected a rotate button: the holes leave no group of four nodes for one, so no move is "
                  "possible");
    // Empty cells mean that nothing blocks a button, and AnyButtonOpen could not index them.
    if (!cells.empty() && !AnyButtonOpen(cells, buttons))
        root.Member("BoardStartInfo", "")
            .Fail("expected a rotate button open at the start: every button has a box, balloon or plate on one of "
                  "its nodes, so no move is possible");
    const ContentNode tasks = root.Array("TaskInfos");
    const std::vector<TaskInfos>& infos = level.Data->TaskInfos;
    // The JSON tasks and the parsed ones are paired by index, so infos must keep the file's order.
    for (std::size_t i = 0; i < infos.size(); ++i) CheckTask(tasks.At(i), infos[i], level.Data->ColorCount, cells);
}
