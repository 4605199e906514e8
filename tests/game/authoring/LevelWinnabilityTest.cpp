/*
 * Checks that the level loader refuses levels whose goals can't be reached and says where the
 * fault lies. Each case is a small level written as JSON, with the JSON pointer and part of the
 * message expected in the error; an empty pointer means the level must load. The helpers build the
 * JSON text, and one parameterised test parses it, reads it and compares the outcome.
 */
#include <string>

#include <gtest/gtest.h>

#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "authoring/LevelFileLoader.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace {

using Zu::Data::ContentError;
using Zu::Data::ContentFile;

// One size serves for lines and columns, so these levels are square. The board is a list of quoted
// rows, row 0 first; when it is empty the BoardStartInfo member is left out altogether, which is
// not the same as an empty list.
std::string Level(const std::string& size, int colours, const std::string& tasks, const std::string& board) {
    return "{\"LineMaxCount\": " + size + ", \"ColumnMaxCount\": " + size +
           ", \"NodeDistance\": 2.55, \"TutorialLevel\": false, \"PaletteEntry\": 0, \"MoveCount\": 20, "
           "\"ColorCount\": " +
           std::to_string(colours) + ", \"MoveConvertSpecialCount\": 5, \"TaskInfos\": [" + tasks + "]" +
           (board.empty() ? "" : ", \"BoardStartInfo\": [" + board + "]") + "}";
}

std::string Task(const std::string& kind, int count) {
    return "{\"TargetCandyObjectType\": \"" + kind + "\", \"TargetCount\": " + std::to_string(count) + "}";
}

struct WinnabilityCase {
    const char* name;
    std::string json;
    const char* pointer;  // empty: the level is accepted
    const char* expected;
};

class LevelWinnabilityTest : public ::testing::TestWithParam<WinnabilityCase> {};

TEST_P(LevelWinnabilityTest, ALevelThatCanNeverBeWonIsRefusedWithItsPlace) {
    // Static, so the shipped content is loaded once and shared by the cases.
    static const auto content = GameBoot::LoadContent();
    const WinnabilityCase& c = GetParam();
    // Parsing stays outside the try, so a case with broken JSON fails and can't pass as a refusal.
    const ContentFile file = ContentFile::Parse(c.json, "levels/Test.json");
    try {
        LevelFileLoader::Read(file.Root(), *content->taskData, content->palette.colors.size());
        // Reached only when the loader accepts the level, which is right just for cases with an
        // empty pointer.
        EXPECT_STREQ(c.pointer, "") << "accepted: " << c.json;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
    }
}

// Red is in play at ColorCount 4, so this task is never the reason for a refusal.
const std::string kRed = Task("RedCandy", 10);

// A button turns a 2 x 2 group, and places alternate like a checkerboard: 3 x 3 has two, at (0,0)
// and (1,1), which share the centre. A hole at (0,0) removes the first, and a box at (2,2) then
// closes the second, so no move is left. A 2 x 2 board has a single button. For goals, green is
// not drawn at ColorCount 4, so two G cells allow a target of 2 and refuse 3, while turquoise is
// drawn and has no upper limit. Boxes, balloons and plates are likewise limited to those on the
// board.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelWinnabilityTest,
    ::testing::Values(
        // A box in the centre of 3 x 3 closes both of its buttons.
        WinnabilityCase{"BoxClosesEveryButton", Level("3", 4, kRed, "\"...\", \".Q.\", \"...\""),
                        "/BoardStartInfo", "no move is possible"},
        WinnabilityCase{"OneButtonStaysOpen", Level("3", 4, kRed, "\"...\", \"..Q\", \"...\""), "", ""},
        // A hole takes the buttons on its node; the centre's takes both.
        WinnabilityCase{"AHoleTakesEveryButton", Level("3", 4, kRed, "\"...\", \".-.\", \"...\""),
                        "/BoardStartInfo", "the holes leave no group of four nodes"},
        WinnabilityCase{"ACornerHoleLeavesTheOtherButton", Level("3", 4, kRed, "\"-..\", \"...\", \"...\""), "",
                        ""},
        WinnabilityCase{"TheButtonAHoleLeavesIsClosed", Level("3", 4, kRed, "\"-..\", \"...\", \"..Q\""),
                        "/BoardStartInfo", "no move is possible"},
        WinnabilityCase{"BalloonsAndPlatesCloseToo", Level("2", 4, kRed, "\"U.\", \".L\""), "/BoardStartInfo",
                        "no move is possible"},
        WinnabilityCase{"ColourNeverDrawn", Level("4", 4, Task("GreenCandy", 3), ""), "/TaskInfos/0/TargetCount",
                        "ColorCount 4 the level never draws it"},
        WinnabilityCase{"TooFewOfAColourNeverDrawn",
                        Level("4", 4, kRed + "," + Task("GreenCandy", 3), "\"G...\", \"G...\", \"....\", \"....\""),
                        "/TaskInfos/1/TargetCount", "expected at most 2"},
        WinnabilityCase{"EnoughOfAColourNeverDrawn",
                        Level("4", 4, Task("GreenCandy", 2), "\"G...\", \"G...\", \"....\", \"....\""), "", ""},
        WinnabilityCase{"ColourInPlay", Level("4", 4, Task("TurquoiseCandy", 300), ""), "", ""},
        WinnabilityCase{"TooFewBoxes",
                        Level("4", 4, Task("BoxOneSpecialTaskCandy", 3), "\"Q...\", \"....\", \"...Q\", \"....\""),
                        "/TaskInfos/0/TargetCount", "expected at most 2"},
        WinnabilityCase{"BoxesWithoutAStartingBoard", Level("4", 4, Task("BoxDoubleSpecialTaskCandy", 1), ""),
                        "/TaskInfos/0/TargetCount", "expected at most 0"},
        WinnabilityCase{"TooFewBalloons", Level("4", 4, Task("BallonSpecialTaskCandy", 2), "\"U...\", \"....\", "
                                                                                           "\"....\", \"....\""),
                        "/TaskInfos/0/TargetCount", "expected at most 1"},
        WinnabilityCase{"TooFewPlates", Level("4", 4, kRed + "," + Task("PlateSpecialTaskCandy", 1), ""),
                        "/TaskInfos/1/TargetCount", "expected at most 0"},
        WinnabilityCase{"EnoughPlates",
                        Level("4", 4, Task("PlateSpecialTaskCandy", 1), "\"....\", \"....\", \"..L.\", \"....\""),
                        "", ""}),
    [](const ::testing::TestParamInfo<WinnabilityCase>& info) { return std::string(info.param.name); });

}  // namespace
