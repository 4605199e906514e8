/*
 * Turns a level's JSON into a LevelFile and stops at the first value it can't accept, reporting
 * the node that holds it. Load opens the file and hands its root to Read, which does the work and
 * can also be given a node tree directly. The order inside Read matters: the sides are needed to
 * size the starting board, the board and tasks to judge winnability, and the move count to bound
 * the star thresholds. The code after a Fail call relies on Fail not returning. One letter table
 * serves both directions, reading cells and finding the letter of a kind.
 */
#include "authoring/LevelFileLoader.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <fmt/format.h>

#include "authoring/BoardStartInfoFiller.h"
#include "authoring/ContentValues.h"
#include "authoring/LevelWinnability.h"
#include "authoring/RotateButtonPlaces.h"
#include "board/TaskData.h"
#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"
#include "framework/scenes/LevelManager.h"

using Zu::Data::ContentNode;

namespace {

// Serves as the list of accepted cells, the text of the error message and the search order of
// LetterOf. A new letter needs a case in KindOfLetter as well; without one it would be accepted
// here and read as None, a random colour.
constexpr const char* kLetters = "RYBTGOP.XKQDUL-";

// An unknown letter gives None just as '.' does, so a caller must check the letter against
// kLetters first, as StartBoardOf does.
CandyObjectType KindOfLetter(char letter) {
    switch (letter) {
        case 'R': return CandyObjectType::RedCandy;
        case 'Y': return CandyObjectType::YellowCandy;
        case 'B': return CandyObjectType::BlueCandy;
        case 'T': return CandyObjectType::TurquoiseCandy;
        case 'G': return CandyObjectType::GreenCandy;
        case 'O': return CandyObjectType::OrangeCandy;
        case 'P': return CandyObjectType::PurpleCandy;
        case 'X': return CandyObjectType::BombCandy;
        case 'K': return CandyObjectType::RocketCandy;
        case 'Q': return CandyObjectType::BoxOneSpecialTaskCandy;
        case 'D': return CandyObjectType::BoxDoubleSpecialTaskCandy;
        case 'U': return CandyObjectType::BallonSpecialTaskCandy;
        case 'L': return CandyObjectType::PlateSpecialTaskCandy;
        case '-': return CandyObjectType::NoNode;
        default: return CandyObjectType::None;  // '.'
    }
}

std::string LetterList() {
    std::string list;
    // The separator is left out while the list is still empty, which gives "R Y B ..." with no
    // space in front.
    for (const char* c = kLetters; *c; ++c) list += fmt::format("{}{}", list.empty() ? "" : " ", *c);
    return list;
}

// Reads the rows in file order, so kinds[0] is the first string. With 2 lines and 3 columns, "R.X"
// and "--K" become {red, None, bomb} and {hole, hole, rocket}.
LevelWinnability::Cells StartBoardOf(const ContentNode& rows, int lines, int columns) {
    const std::string size = fmt::format("expected {} rows of {} cells, the board's size", lines, columns);
    if (rows.Size() != static_cast<std::size_t>(lines))
        rows.Fail(fmt::format("{} (found {} rows)", size, rows.Size()));
    LevelWinnability::Cells kinds;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        const ContentNode row = rows.At(i);
        const std::string cells = row.AsString();
        if (cells.size() != static_cast<std::size_t>(columns))
            row.Fail(fmt::format("{} (found {} cells)", size, cells.size()));
        std::vector<CandyObjectType>& line = kinds.emplace_back();
        for (std::size_t j = 0; j < cells.size(); ++j) {
            // strchr also finds the terminator of kLetters, so a null character inside the string
            // would pass the first test; the second one refuses it.
            if (!std::strchr(kLetters, cells[j]) || cells[j] == '\0')
                row.Fail(fmt::format("expected cells of {} (found '{}' in column {})", LetterList(), cells[j], j));
            line.push_back(KindOfLetter(cells[j]));
        }
    }
    return kinds;
}

// Returns the tasks in file order, one entry per JSON element. LevelWinnability::Check depends on
// that when it pairs them by index.
std::vector<TaskInfos> TasksOf(const ContentNode& tasks, const TaskData& taskPictures) {
    if (tasks.Size() == 0) tasks.Fail("expected at least one task");
    std::vector<TaskInfos> list;
    std::set<CandyObjectType> seen;
    for (std::size_t i = 0; i < tasks.Size(); ++i) {
        const ContentNode task = tasks.At(i).AsObject();
        task.ExpectOnlyMembers({"TargetCandyObjectType", "TargetCount"});
        TaskInfos info;
        info.TargetCandyObjectType = ContentValues::CandyType(task, "TargetCandyObjectType");
        // Fetched again as a node so that the two errors below point at the kind itself and not at
        // the whole task.
        const ContentNode kind = task.Member("TargetCandyObjectType", "");
        if (!taskPictures.GetCandyTaskSpriteData(info.TargetCandyObjectType))
            kind.Fail("expected a kind with a task picture (data/task_pictures.json)");
        // The task list keeps one count per kind.
        if (!seen.insert(info.TargetCandyObjectType).second) kind.Fail("expected each kind in one task only");
        info.TargetCount = task.Int("TargetCount", 1, 10000);
        list.push_back(info);
    }
    return list;
}

// Without thresholds of its own a level asks a sixth of its moves back for
// two stars and a third for three, and always at least one move.
void ReadStars(const ContentNode& root, LevelData& data) {
    if (!root.Has("StarMovesLeft")) {
        // Both divisions round up. With 20 moves, (20 + 5) / 6 gives 4 for two stars and (20 + 2)
        // / 3 gives 7 for three; with 1 move both are 1.
        data.TwoStarMovesLeft = std::max(1, (data.MoveCount + 5) / 6);
        data.ThreeStarMovesLeft = std::max(data.TwoStarMovesLeft, (data.MoveCount + 2) / 3);
        return;
    }
    const ContentNode stars = root.Array("StarMovesLeft");
    if (stars.Size() != 2) stars.Fail("expected two counts of moves left: for two stars, then for three");
    data.TwoStarMovesLeft = stars.At(0).AsInt(1, data.MoveCount);
    // The two-star count is the lower bound, so three stars can't be easier than two; equal counts
    // are accepted.
    data.ThreeStarMovesLeft = stars.At(1).AsInt(data.TwoStarMovesLeft, data.MoveCount);
}

}  // namespace

std::filesystem::path LevelFileLoader::FileOf(const std::string& scenePath) {
    return std::filesystem::path("levels") / (Zu::Managers::LevelManager::NameFromPath(scenePath) + ".json");
}

const char* LevelFileLoader::CellLetters() { return kLetters; }

// Searches by running KindOfLetter over the table, so the mapping is written down once. A kind
// that has no letter also comes out as '.', the same as None.
char LevelFileLoader::LetterOf(CandyObjectType kind) {
    for (const char* c = kLetters; *c; ++c)
        if (KindOfLetter(*c) == kind) return *c;
    return '.';
}

LevelFile LevelFileLoader::Load(const std::filesystem::path& relativePath, const TaskData& taskPictures,
                                std::size_t paletteSize) {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(relativePath);
    LevelFile level = Read(file.Root(), taskPictures, paletteSize);
    // Read sees no path, so the name is filled in here, with forward slashes on every platform.
    level.file = relativePath.generic_string();
    return level;
}

LevelFile LevelFileLoader::Read(const ContentNode& root, const TaskData& taskPictures, std::size_t paletteSize) {
    root.ExpectOnlyMembers({"LineMaxCount", "ColumnMaxCount", "NodeDistance", "TutorialLevel", "TutorialButton",
                            "PaletteEntry", "MoveCount", "ColorCount", "MoveConvertSpecialCount", "TaskInfos",
                            "BoardStartInfo", "StarMovesLeft"});
    LevelFile level;
    level.LineMaxCount = root.Int("LineMaxCount", kMinSide, kMaxSide);
    level.ColumnMaxCount = root.Int("ColumnMaxCount", kMinSide, kMaxSide);
    level.NodeDistance = ContentValues::FloatIn(root, "NodeDistance", 0.5f, 10.0f);
    level.TutorialLevel = root.Bool("TutorialLevel");
    if (!level.TutorialLevel && root.Has("TutorialButton"))
        root.Member("TutorialButton", "").Fail("expected no tutorial button on a level that is not a tutorial");
    // The scene builder indexes the palette with this value unchecked, so paletteSize must be the
    // size of the palette the level will be shown with.
    level.PaletteEntry = root.Int("PaletteEntry", 0, static_cast<int>(paletteSize) - 1);
    LevelData& data = *level.Data;
    data.MoveCount = root.Int("MoveCount", 1, 999);
    data.ColorCount = root.Int("ColorCount", 2, kMaxColors);
    data.MoveConvertSpecialCount = root.Int("MoveConvertSpecialCount", 1, 100);
    data.TaskInfos = TasksOf(root.Array("TaskInfos"), taskPictures);
    LevelWinnability::Cells cells;
    // Without a starting board cells stays empty, and the checks below take that to mean that no
    // cell is blocked or a hole.
    if (root.Has("BoardStartInfo")) {
        cells = StartBoardOf(root.Array("BoardStartInfo"), level.LineMaxCount, level.ColumnMaxCount);
        data.BoardStartInfo = BoardStartInfoFiller::SetBoardStartInfo(cells);
    }
    // Must come before the tutorial button is read: it refuses a level with no rotate buttons, so
    // the range 0 to buttons.size() - 1 below is not empty.
    LevelWinnability::Check(root, level, cells);
    if (level.TutorialLevel) {
        const auto buttons = RotateButtonPlaces::Of(level.LineMaxCount, level.ColumnMaxCount, cells);
        level.TutorialButton = root.Int("TutorialButton", 0, static_cast<int>(buttons.size()) - 1);
    }
    ReadStars(root, data);
    return level;
}
