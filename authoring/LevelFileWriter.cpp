/*
 * Prints a level as JSON text by hand, which keeps the member order and line layout fixed. Text
 * writes the plain members itself and takes the array contents from Tasks and Rows. Kind names
 * come from the ContentValues table and cell letters from LevelFileLoader, so there is no second
 * mapping here.
 */
#include "authoring/LevelFileWriter.h"

#include <fmt/format.h>

#include "authoring/BoardStartInfoFiller.h"
#include "authoring/ContentValues.h"
#include "authoring/LevelFileLoader.h"

namespace {

// Looks the table up backwards and takes the first name with this value; a kind that is not in the
// table is written as "None".
std::string_view NameOf(CandyObjectType kind) {
    for (const auto& [name, value] : ContentValues::CandyTypes())
        if (value == kind) return name;
    return "None";
}

std::string Tasks(const std::vector<TaskInfos>& tasks) {
    std::string out;
    // The doubled braces print as single ones. The last task gets no comma, since JSON allows none
    // before the closing bracket.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        out += fmt::format("    {{ \"TargetCandyObjectType\": \"{}\", \"TargetCount\": {} }}{}\n",
                           NameOf(tasks[i].TargetCandyObjectType), tasks[i].TargetCount,
                           i + 1 < tasks.size() ? "," : "");
    return out;
}

// Joins the letters of a row into one string: red, a random colour and a bomb give "R.X".
std::string Rows(const BoardStartInfo& info) {
    const auto kinds = BoardStartInfoFiller::KindsOf(info);
    std::string out;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        std::string row;
        for (CandyObjectType kind : kinds[i]) row += LevelFileLoader::LetterOf(kind);
        out += fmt::format("    \"{}\"{}\n", row, i + 1 < kinds.size() ? "," : "");
    }
    return out;
}

}  // namespace

std::string LevelFileWriter::Text(const LevelFile& level) {
    const LevelData& data = *level.Data;
    std::string out = "{\n";
    out += fmt::format("  \"LineMaxCount\": {},\n", level.LineMaxCount);
    out += fmt::format("  \"ColumnMaxCount\": {},\n", level.ColumnMaxCount);
    out += fmt::format("  \"NodeDistance\": {},\n", level.NodeDistance);
    out += fmt::format("  \"TutorialLevel\": {},\n", level.TutorialLevel);
    // The loader refuses this member on a level that is not a tutorial.
    if (level.TutorialLevel) out += fmt::format("  \"TutorialButton\": {},\n", level.TutorialButton);
    out += fmt::format("  \"PaletteEntry\": {},\n", level.PaletteEntry);
    out += fmt::format("  \"MoveCount\": {},\n", data.MoveCount);
    out += fmt::format("  \"ColorCount\": {},\n", data.ColorCount);
    out += fmt::format("  \"MoveConvertSpecialCount\": {},\n", data.MoveConvertSpecialCount);
    // Ends without a comma or line break, so that the optional starting board can add its own
    // comma before it.
    out += "  \"TaskInfos\": [\n" + Tasks(data.TaskInfos) + "  ]";
    if (data.BoardStartInfo) out += ",\n  \"BoardStartInfo\": [\n" + Rows(*data.BoardStartInfo) + "  ]";
    return out + "\n}\n";
}
