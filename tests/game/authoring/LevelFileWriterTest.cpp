/*
 * Checks that a level survives being written as text and read back. The shipped levels are written
 * and compared with their own files byte for byte. A level built by hand goes through the writer,
 * the parser and the loader and is then compared field by field. The last test looks for optional
 * members that must be absent from the text.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "authoring/BoardStartInfoFiller.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "authoring/LevelFileLoader.h"
#include "authoring/LevelFileWriter.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentFile.h"

namespace {

// Binary mode keeps the line endings as they are on disk, which a byte comparison needs. A file
// that can't be opened gives an empty string, so the comparison fails and names the level.
std::string FileText(const std::string& relative) {
    std::ifstream in(Zu::Data::AssetsFolder::Path() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelFileWriter, WritesEveryShippedLevelBackToItsOwnBytes) {
    const auto content = GameBoot::LoadContent();
    ASSERT_FALSE(content->levels.empty());
    for (const LevelFile& level : content->levels) EXPECT_EQ(LevelFileWriter::Text(level), FileText(level.file)) << level.file;
}

TEST(LevelFileWriter, ALevelWrittenAndReadBackIsTheSameLevel) {
    // The loader needs the shipped task data and palette size to read even a level made up here.
    const auto content = GameBoot::LoadContent();
    LevelFile level;
    level.LineMaxCount = 3;
    level.ColumnMaxCount = 3;
    level.NodeDistance = 3.1f;
    level.TutorialLevel = true;
    level.TutorialButton = 1;
    level.PaletteEntry = 1;
    level.Data->MoveCount = 7;
    level.Data->ColorCount = 6;
    level.Data->MoveConvertSpecialCount = 2;
    // The board below holds one plate, enough for the plate target of 1.
    level.Data->TaskInfos = {{CandyObjectType::OrangeCandy, 3}, {CandyObjectType::PlateSpecialTaskCandy, 1}};
    using K = CandyObjectType;
    const std::vector<std::vector<K>> kinds{{K::None, K::BombCandy, K::PlateSpecialTaskCandy},
                                            {K::PurpleCandy, K::RocketCandy, K::BoxDoubleSpecialTaskCandy},
                                            {K::RedCandy, K::YellowCandy, K::BoxOneSpecialTaskCandy}};
    level.Data->BoardStartInfo = BoardStartInfoFiller::SetBoardStartInfo(kinds);

    const std::string text = LevelFileWriter::Text(level);
    const auto file = Zu::Data::ContentFile::Parse(text, "written.json");
    const LevelFile back = LevelFileLoader::Read(file.Root(), *content->taskData, content->palette.colors.size());
    EXPECT_EQ(back.LineMaxCount, 3);
    EXPECT_EQ(back.ColumnMaxCount, 3);
    EXPECT_FLOAT_EQ(back.NodeDistance, 3.1f);
    EXPECT_TRUE(back.TutorialLevel);
    EXPECT_EQ(back.TutorialButton, 1);
    EXPECT_EQ(back.PaletteEntry, 1);
    EXPECT_EQ(back.Data->MoveCount, 7);
    EXPECT_EQ(back.Data->ColorCount, 6);
    EXPECT_EQ(back.Data->MoveConvertSpecialCount, 2);
    ASSERT_EQ(back.Data->TaskInfos.size(), 2u);
    EXPECT_EQ(back.Data->TaskInfos[1].TargetCandyObjectType, K::PlateSpecialTaskCandy);
    EXPECT_EQ(back.Data->TaskInfos[0].TargetCount, 3);
    ASSERT_TRUE(back.Data->BoardStartInfo);
    EXPECT_EQ(BoardStartInfoFiller::KindsOf(*back.Data->BoardStartInfo), kinds);
    // Row 0 is None, bomb, plate and is written as .XL. A round trip alone would not notice if
    // writer and reader both reversed the rows or swapped two letters.
    EXPECT_NE(text.find("    \".XL\",\n    \"PKD\",\n    \"RYQ\"\n"), std::string::npos) << text;  // row 0 first
}

TEST(LevelFileWriter, ALevelWithoutAStartingBoardHasNoBoardMember) {
    LevelFile level;
    level.Data->TaskInfos = {{CandyObjectType::RedCandy, 4}};
    const std::string text = LevelFileWriter::Text(level);
    EXPECT_EQ(text.find("BoardStartInfo"), std::string::npos);
    EXPECT_EQ(text.find("TutorialButton"), std::string::npos);
}

}  // namespace
