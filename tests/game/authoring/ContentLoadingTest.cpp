/*
 * Checks the content the game ships with, then how the readers treat small JSON texts, both valid
 * and broken. The shipped content comes from GameBoot::LoadContent or GameContentLoader::Load and
 * is tested for level order, bomb reach and what separate loads share. The hand-written texts go
 * through ContentFile::Parse, and the parsed root is handed to LevelFileLoader or DataAssetLoader.
 * A refused text must throw a ContentError with the exact JSON pointer of the fault and a phrase
 * of what was expected. Several readers also need parts of the loaded content, such as the task
 * data, so those tests load it first.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/DataAssetLoader.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "authoring/GameContentLoader.h"
#include "authoring/LevelFileLoader.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace {

using Zu::Data::ContentError;
using Zu::Data::ContentFile;

// Tells whether the level's starting board holds a special task candy of this kind. Cells store a
// PoolID, so both values are compared as distances from BoxOneSpecialTaskCandy in their own
// enumeration: a cell two places after it matches a kind two places after it. The two enumerations
// must therefore keep the same order from that entry on.
bool Has(const LevelFile& level, CandyObjectType kind) {
    // A level without a starting board has no fixed cells to search.
    if (!level.Data->BoardStartInfo) return false;
    for (const auto& row : level.Data->BoardStartInfo->BoardCandyTypeDatas)
        for (const CandySpawnData& cell : row.CandySpawnDatas)
            if (static_cast<int>(cell.PoolID) >= static_cast<int>(PoolID::BoxOneSpecialTaskCandy) &&
                static_cast<int>(cell.PoolID) - static_cast<int>(PoolID::BoxOneSpecialTaskCandy) ==
                    static_cast<int>(kind) - static_cast<int>(CandyObjectType::BoxOneSpecialTaskCandy))
                return true;
    return false;
}

TEST(ContentLoadingTest, TheShippedLevelsTeachOneThingAtATime) {
    const auto content = GameBoot::LoadContent();
    // Asserted, as front() below needs at least one level.
    ASSERT_EQ(content->levels.size(), 12u);
    const LevelFile& first = content->levels.front();
    EXPECT_TRUE(first.TutorialLevel);
    EXPECT_EQ(first.LineMaxCount * first.ColumnMaxCount, 25);
    EXPECT_NE(first.Data->BoardStartInfo, nullptr);
    // Both start outside the expected range of 5 to 8, so the first level replaces them.
    int smallest = 100, largest = 0;
    for (const LevelFile& level : content->levels) {
        smallest = std::min({smallest, level.LineMaxCount, level.ColumnMaxCount});
        largest = std::max({largest, level.LineMaxCount, level.ColumnMaxCount});
        // Compares addresses, not contents: only the first element itself is exempt from the
        // check.
        if (&level != &first) {
            EXPECT_FALSE(level.TutorialLevel) << level.file;
        }
    }
    EXPECT_EQ(smallest, 5);
    EXPECT_EQ(largest, 8);
    // Boxes, double boxes, balloons and plates first appear in that order, each in a level of its own.
    std::vector<std::size_t> firstSeen;
    for (CandyObjectType kind : {CandyObjectType::BoxOneSpecialTaskCandy, CandyObjectType::BoxDoubleSpecialTaskCandy,
                                 CandyObjectType::BallonSpecialTaskCandy, CandyObjectType::PlateSpecialTaskCandy}) {
        // Finds the index of the first level with this kind. If no level has it, the index ends at
        // the level count and the assertion stops the test.
        std::size_t at = 0;
        while (at < content->levels.size() && !Has(content->levels[at], kind)) ++at;
        ASSERT_LT(at, content->levels.size());
        firstSeen.push_back(at);
    }
    // Strictly rising indices: two kinds that first appear in the same level would have equal ones
    // and fail.
    for (std::size_t i = 1; i < firstSeen.size(); ++i) EXPECT_LT(firstSeen[i - 1], firstSeen[i]);
    // The skills are offered a few levels in.
    for (const SpecialSkillData& skill : content->skills.specialSkills) EXPECT_GE(skill.LockLevel, 3) << skill.Name;
}

TEST(ContentLoadingTest, TheBombClearsTheNodesAroundItNotHalfTheBoard) {
    const auto content = GameBoot::LoadContent();
    const BombSkill& bomb = *content->skills.bombSkill;
    // In node distances, as a special candy's explosion: the diagonal neighbour is in, the node two away is out.
    const float radius = bomb.DefaultRadius * (bomb.BaseMultiplier + 1.0f);
    // The diagonal neighbour lies about 1.414 away. A default radius of 0.75 with a base
    // multiplier of 1 gives 1.5 and passes; 2 exactly fails, because it would reach the node two
    // away.
    EXPECT_GE(radius, std::sqrt(2.0f));
    EXPECT_LT(radius, 2.0f);
}

// The simulator's runs: each has content of its own but the sound clips of
// the first load, decoded once.
TEST(ContentLoadingTest, ContentMadeWithASoundTableSharesItsClipsAndNothingAGameChanges) {
    // The first load makes its own sound table; the two after it are given that table.
    const auto first = GameContentLoader::Load();
    const auto a = GameContentLoader::Load(first->soundTable);
    const auto b = GameContentLoader::Load(first->soundTable);
    ASSERT_EQ(a->soundTable.audioData.size(), first->soundTable.audioData.size());
    for (std::size_t k = 0; k < a->soundTable.audioData.size(); ++k) {
        // Compares clip pointers, so an equal but separately decoded clip would fail.
        EXPECT_EQ(a->soundTable.audioData[k].clip, first->soundTable.audioData[k].clip) << k;
        EXPECT_EQ(a->soundTable.audioData[k].volume, first->soundTable.audioData[k].volume) << k;
    }
    ASSERT_EQ(a->levels.size(), first->levels.size());
    // Different pointers show that the two loads do not hold the same objects, which a game could
    // otherwise change for another.
    EXPECT_NE(a->levels[0].Data, b->levels[0].Data);
    EXPECT_NE(a->matchData, b->matchData);
    EXPECT_NE(a->taskData, b->taskData);
    EXPECT_NE(a->skills.bombSkill, b->skills.bombSkill);
    const int moves = b->levels[8].Data->MoveCount;
    // Writes through one load and reads through the others. Index 8 is the ninth level, so at
    // least nine must be shipped.
    a->levels[8].Data->MoveCount = moves + 5;
    EXPECT_EQ(b->levels[8].Data->MoveCount, moves);
    EXPECT_EQ(first->levels[8].Data->MoveCount, moves);
}

// What a refused level must report: the pointer is compared whole, the expected text only has to
// occur in the message.
struct BadLevel {
    const char* json;
    const char* pointer;
    const char* expected;
};

// A valid 5 x 5 level, with one member replaced.
std::string Level(const std::string& replace, const std::string& with) {
    // The board is one string per row and one letter per cell. The next test shows the letters'
    // meaning: R is a red candy, a dot a random one, Q a box, D a double box, U a balloon, L a
    // plate, X a bomb and K a rocket.
    std::string text = R"({"LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
        "PaletteEntry": 0, "MoveCount": 20, "ColorCount": 4, "MoveConvertSpecialCount": 5,
        "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 10 } ],
        "BoardStartInfo": ["RYB..", "..Q..", ".....", "XK.DU", "L...."]})";
    // Replaces the first occurrence only. A pattern that is not in the text makes
    // std::string::replace throw std::out_of_range, so a case that no longer matches the template
    // cannot pass as an unchanged level.
    if (!replace.empty()) text.replace(text.find(replace), replace.size(), with);
    return text;
}

TEST(ContentLoadingTest, ALevelFileIsReadWithItsStartingBoard) {
    const auto content = GameBoot::LoadContent();
    const ContentFile file = ContentFile::Parse(Level("", ""), "levels/Test.json");
    // The last argument is the number of palette colours, so with 4 the level's PaletteEntry may
    // be 0 to 3.
    const LevelFile level = LevelFileLoader::Read(file.Root(), *content->taskData, 4);
    ASSERT_NE(level.Data->BoardStartInfo, nullptr);
    const auto& rows = level.Data->BoardStartInfo->BoardCandyTypeDatas;
    // The rows are indexed up to 4 below, so a wrong count has to stop the test here.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].CandySpawnDatas[0].StandardCandyInfo, CandyObjectType::RedCandy);
    EXPECT_EQ(rows[0].CandySpawnDatas[3].StandardCandyInfo, CandyObjectType::None);  // '.': random
    EXPECT_EQ(rows[1].CandySpawnDatas[2].PoolID, PoolID::BoxOneSpecialTaskCandy);
    EXPECT_EQ(rows[3].CandySpawnDatas[0].PoolID, PoolID::BombCandy);
    EXPECT_EQ(rows[3].CandySpawnDatas[1].PoolID, PoolID::RocketCandy);
    EXPECT_EQ(rows[3].CandySpawnDatas[3].PoolID, PoolID::BoxDoubleSpecialTaskCandy);
    EXPECT_EQ(rows[3].CandySpawnDatas[4].PoolID, PoolID::BalloonOneSpecialTaskCandy);
    EXPECT_EQ(rows[4].CandySpawnDatas[0].PoolID, PoolID::PlateSpecialTaskCandy);
    EXPECT_EQ(level.Data->TaskInfos.size(), 1u);
}

// Each case breaks the valid level in one place. Renaming MoveCount to Moves must be reported as
// the stray /Moves, not as a missing MoveCount. Columns in messages count from 0, so the Z in
// "L..Z." is in column 3. A tutorial button is refused in a level that is no tutorial, and in a
// tutorial when its number is 8.
TEST(ContentLoadingTest, ABrokenLevelFileNamesThePlaceAndWhatWasExpected) {
    const auto content = GameBoot::LoadContent();
    const std::vector<std::pair<std::string, BadLevel>> cases{
        {Level("\"MoveCount\": 20", "\"MoveCount\": 0"), {"", "/MoveCount", "from 1 to 999"}},
        {Level("\"MoveCount\": 20", "\"Moves\": 20"), {"", "/Moves", ""}},
        {Level("\"ColorCount\": 4", "\"ColorCount\": 8"), {"", "/ColorCount", "from 2 to 7"}},
        {Level("\"PaletteEntry\": 0", "\"PaletteEntry\": 4"), {"", "/PaletteEntry", "from 0 to 3"}},
        {Level("\"RedCandy\"", "\"RedSweet\""), {"", "/TaskInfos/0/TargetCandyObjectType", "expected one of"}},
        {Level("\"RedCandy\"", "\"ColorfulCandy\""), {"", "/TaskInfos/0/TargetCandyObjectType", "task picture"}},
        {Level("{ \"TargetCandyObjectType\": \"RedCandy\", \"TargetCount\": 10 }",
               "{ \"TargetCandyObjectType\": \"RedCandy\", \"TargetCount\": 10 },"
               "{ \"TargetCandyObjectType\": \"RedCandy\", \"TargetCount\": 2 }"),
         {"", "/TaskInfos/1/TargetCandyObjectType", "one task only"}},
        {Level("[ { \"TargetCandyObjectType\": \"RedCandy\", \"TargetCount\": 10 } ]", "[]"),
         {"", "/TaskInfos", "at least one task"}},
        {Level(", \"L....\"]", "]"), {"", "/BoardStartInfo", "expected 5 rows of 5 cells"}},
        {Level("\"L....\"", "\"L...\""), {"", "/BoardStartInfo/4", "found 4 cells"}},
        {Level("\"L....\"", "\"L..Z.\""), {"", "/BoardStartInfo/4", "found 'Z' in column 3"}},
        {Level("\"TutorialLevel\": false", "\"TutorialLevel\": false, \"TutorialButton\": 0"),
         {"", "/TutorialButton", "not a tutorial"}},
        {Level("\"TutorialLevel\": false", "\"TutorialLevel\": true, \"TutorialButton\": 8"),
         {"", "/TutorialButton", "from 0 to 7"}},
        {Level("\"TutorialLevel\": false", "\"TutorialLevel\": 1"), {"", "/TutorialLevel", "expected true or false"}},
    };
    for (const auto& [json, bad] : cases) {
        const ContentFile file = ContentFile::Parse(json, "levels/Test.json");
        try {
            // The upper bound in the PaletteEntry case, "from 0 to 3", follows from the shipped
            // palette's size, so adding a colour there changes the message.
            LevelFileLoader::Read(file.Root(), *content->taskData, content->palette.colors.size());
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << json;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "levels/Test.json");
            EXPECT_EQ(e.Pointer(), bad.pointer) << e.what();
            EXPECT_NE(e.Expected().find(bad.expected), std::string::npos) << e.what();
        }
    }
}

// Parses the text, calls the reader on its root and expects a ContentError at that pointer. The
// reader is a template parameter so that each generic lambda below can be passed directly. An
// exception of another type is not caught here and fails the calling test.
template <typename Read>
void ExpectFailure(const std::string& json, Read read, const std::string& pointer, const std::string& expected) {
    const ContentFile file = ContentFile::Parse(json, "data/test.json");
    try {
        read(file.Root());
        ADD_FAILURE() << "accepted: " << json;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Pointer(), pointer) << e.what();
        EXPECT_NE(e.Expected().find(expected), std::string::npos) << e.what();
    }
}

TEST(ContentLoadingTest, BrokenDataAssetsNameThePlaceAndWhatWasExpected) {
    const auto content = GameBoot::LoadContent();
    const auto match = [](const auto& root) { DataAssetLoader::ReadMatchData(root); };
    // A special candy must need more than a plain match: with a general minimum of 4, its own
    // starts at 5.
    ExpectFailure(R"({"MinMatchCount": 4, "SpecialCandyMatchInfos": [
                     {"SpecialCandyPoolID": "BombCandy", "MinMatchCount": 4, "MaxMatchCount": 9}]})",
                  match, "/SpecialCandyMatchInfos/0/MinMatchCount", "from 5 to");
    ExpectFailure(R"({"MinMatchCount": 4, "SpecialCandyMatchInfos": [
                     {"SpecialCandyPoolID": "StandardCandy", "MinMatchCount": 5, "MaxMatchCount": 9}]})",
                  match, "/SpecialCandyMatchInfos/0/SpecialCandyPoolID", "BombCandy, RocketCandy");
    // The upper limit may not lie below the entry's own minimum, so 7 becomes the lower bound in
    // the message.
    ExpectFailure(R"({"MinMatchCount": 4, "SpecialCandyMatchInfos": [
                     {"SpecialCandyPoolID": "BombCandy", "MinMatchCount": 7, "MaxMatchCount": 6}]})",
                  match, "/SpecialCandyMatchInfos/0/MaxMatchCount", "from 7 to");
    const auto pictures = [&](const auto& root) { DataAssetLoader::ReadTaskData(root, content->assetManager); };
    ExpectFailure(R"({"TargetCandyObjects": ["RedCandy"], "TargetCandyObjectTaskSpriteData": []})", pictures,
                  "/TargetCandyObjectTaskSpriteData", "one picture per kind");
    // The picture list is empty here as well, yet the repeated kind must be the fault reported, so
    // kinds are checked before the pictures are counted.
    ExpectFailure(R"({"TargetCandyObjects": ["RedCandy", "RedCandy"], "TargetCandyObjectTaskSpriteData": []})",
                  pictures, "/TargetCandyObjects/1", "at most once");
    ExpectFailure(R"({"TargetCandyObjects": ["RedCandy"], "TargetCandyObjectTaskSpriteData": [
                     {"TaskSprite": "Heart", "SpriteColor": [1, 0, 0, 1], "SphereBG": true}]})",
                  pictures, "/TargetCandyObjectTaskSpriteData/0/TaskSprite", "Circle");
    const auto pool = [](const auto& root) { DataAssetLoader::ReadPoolTable(root); };
    // The 13 is the number of pool kinds, so a new kind changes this message.
    ExpectFailure(R"({"poolObjects": []})", pool, "/poolObjects", "one entry per pool kind (13)");
    const auto palette = [](const auto& root) { DataAssetLoader::ReadPalette(root); };
    ExpectFailure(R"({"colors": [{"blockColor": [1,1,1,1], "TopColor": [1,1,1,1], "BottomColor": [1,1,1,1]}],
                      "delta": 0.1, "bgTransitionSpeed": 1})",
                  palette, "/colors", "at least two");
    // The first entry's TopColor has three numbers where four are needed. The error must point
    // there, although a later colour holds a 2.
    ExpectFailure(R"({"colors": [{"blockColor": [1,1,1,1], "TopColor": [1,1,1], "BottomColor": [1,1,1,1]},
                                 {"blockColor": [1,1,1,1], "TopColor": [1,1,1,1], "BottomColor": [1,1,2,1]}],
                      "delta": 0.1, "bgTransitionSpeed": 1})",
                  palette, "/colors/0/TopColor", "RGBA");
    // Builds new preferences for each read, so names registered by one read cannot clash with the
    // next.
    const auto settings = [](const auto& root) {
        Zu::Managers::PlayerPrefsManager prefs;
        DataAssetLoader::ReadSettings(root, prefs);
    };
    // Names are shared across the string, float and int lists. The strings come first, so the int
    // entry is the one reported as the repeat.
    ExpectFailure(R"({"StringPrefs": [{"PrefName": "a", "DefaultValue": ""}], "FloatPrefs": [],
                      "IntPrefs": [{"PrefName": "a", "DefaultValue": 1}]})",
                  settings, "/IntPrefs/0/PrefName", "not used before");
    const auto editor = [](const auto& root) { DataAssetLoader::ReadEditorGameSettings(root); };
    ExpectFailure(R"({"controllerType": "Joystick", "startFromGameScene": false, "ActivateDebugger": false,
                      "failPanelAppearTime": 1, "successPanelAppearTime": 1})",
                  editor, "/controllerType", "expected one of None, Tap");
    const auto currencies = [&](const auto& root) { DataAssetLoader::ReadCurrencies(root, content->assetManager); };
    // Coins are looked up as entry 0, so an empty list is refused.
    ExpectFailure(R"({"currencies": []})", currencies, "/currencies", "coins are currency 0");
}

}  // namespace
