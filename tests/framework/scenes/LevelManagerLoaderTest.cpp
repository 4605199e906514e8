/*
 * Checks how the level manager asset is filled from its JSON settings and how bad settings are
 * reported. Most tests start from one valid text, change a single piece of it and pass it through
 * the parser and the loader into a fresh asset. A good text must arrive field by field. A bad one
 * must raise a ContentError that names the file, the place in the JSON and what was expected
 * there, with the asset left untouched. One test loads the settings shipped with the game instead.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"
#include "framework/scenes/LevelManager.h"
#include "framework/scenes/LevelManagerLoader.h"

namespace {

using Zu::Data::ContentError;
using Zu::Managers::LevelManager;
using Zu::Managers::LevelManagerLoader;
using Zu::Managers::LevelTypes;

constexpr const char* kManagerFile = "data/level_manager.json";

// Kept apart from the rest so that a test can swap out the whole array as one piece. Its three
// entries set the upper limit of 2 for loopStartIndex in the messages below.
const std::string kScenes =
    R"(["Scenes/Levels/Level1.scene", "Scenes/Levels/Level2.scene", "Scenes/Levels/Level3.scene"])";
// The loop start of 2 is the highest that three scenes allow. The two optional scene members,
// managerScene and prefabLevelScene, are left out.
const std::string kValid = R"({
  "MainMenuScene": "Scenes/MainMenuScene.scene",
  "levelType": "Scene",
  "scenes": )" + kScenes + R"(,
  "useManagerSceneLightingSettings": true,
  "isRandomAfterFinish": true,
  "loopStartIndex": 2
})";

// Changes the first occurrence only, in its own copy of the text. `from` must occur: otherwise
// find gives npos and replace throws std::out_of_range, so an edit that no longer matches kValid
// cannot pass unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The text comes from the argument; kManagerFile is passed along as the name that error messages
// begin with.
void ReadInto(LevelManager* levels, const std::string& text) {
    LevelManagerLoader::Read(Zu::Data::ContentFile::Parse(text, kManagerFile).Root(), levels);
}

TEST(LevelManagerLoader, ReadsEveryAuthoredField) {
    LevelManager levels;
    // Slips the optional managerScene in ahead of levelType, since kValid does not have it.
    ReadInto(&levels, Replaced(kValid, R"("levelType")", R"("managerScene": "ManagerScene", "levelType")"));
    EXPECT_EQ(levels.MainMenuScene.ScenePath(), "Scenes/MainMenuScene.scene");
    EXPECT_EQ(levels.LevelType(), LevelTypes::Scene);
    ASSERT_EQ(levels.scenes.size(), 3u);
    EXPECT_EQ(levels.scenes[2].ScenePath(), "Scenes/Levels/Level3.scene");
    EXPECT_TRUE(levels.useManagerSceneLightingSettings);
    EXPECT_TRUE(levels.IsRandomAfterFinish());
    EXPECT_EQ(levels.LoopStartIndex(), 2);
    EXPECT_EQ(levels.managerScene.ScenePath(), "ManagerScene");
    EXPECT_EQ(levels.prefabLevelScene.ScenePath(), "") << "unused, so it may be left out";
}

TEST(LevelManagerLoader, TheShippedSettingsLoad) {
    LevelManager levels;
    LevelManagerLoader::Load(&levels);
    EXPECT_EQ(levels.LevelType(), LevelTypes::Scene);
    EXPECT_GE(levels.scenes.size(), 12u);
    // The loop start has to be an index into the scenes, or no level would be left to loop over.
    EXPECT_LT(levels.LoopStartIndex(), static_cast<int>(levels.scenes.size()));
    EXPECT_FALSE(levels.MainMenuScene.ScenePath().empty());
}

struct BrokenManager {
    const char* what;
    std::string text;
    std::string message;  // after "<file>: "
};

class BrokenLevelManager : public ::testing::TestWithParam<BrokenManager> {};

TEST_P(BrokenLevelManager, FailsAndLeavesTheAssetAsItWas) {
    LevelManager levels;
    // A scene put in beforehand, so that a read which fails after changing part of the asset shows
    // up in the checks at the end.
    levels.scenes.emplace_back("Scenes/Kept.scene");
    try {
        ReadInto(&levels, GetParam().text);
        // Reached only if the read did not throw. ADD_FAILURE records the failure and carries on,
        // so the asset is still checked below.
        ADD_FAILURE() << "no failure";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), std::string(kManagerFile) + ": " + GetParam().message);
    }
    ASSERT_EQ(levels.scenes.size(), 1u);
    EXPECT_EQ(levels.scenes[0].ScenePath(), "Scenes/Kept.scene");
}

// Each entry breaks one thing in kValid, and the message must point at it by its path, with array
// entries counted from 0: "/scenes/1" is the second scene. The misspelt member also leaves
// loopStartIndex missing, yet the unknown name is what gets reported. The pattern `"Scene",` with
// both quotes matches the level type alone, not the member names or paths that end in Scene.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLevelManager,
    ::testing::Values(
        BrokenManager{"UnknownLevelType", Replaced(kValid, R"("Scene",)", R"("Scenes",)"),
               "/levelType: expected one of None, Scene, Prefab"},
        BrokenManager{"LoopStartWithNoLoopLeft", Replaced(kValid, R"("loopStartIndex": 2)", R"("loopStartIndex": 3)"),
               "/loopStartIndex: expected an integer from 0 to 2"},
        BrokenManager{"NegativeLoopStart", Replaced(kValid, R"("loopStartIndex": 2)", R"("loopStartIndex": -1)"),
               "/loopStartIndex: expected an integer from 0 to 2"},
        BrokenManager{"NoLevelScenes", Replaced(kValid, kScenes, "[]"),
               "/scenes: expected at least one level scene"},
        BrokenManager{"EmptyScenePath", Replaced(kValid, R"("Scenes/Levels/Level2.scene")", R"("")"),
               "/scenes/1: expected a scene path, not an empty string"},
        BrokenManager{"ScenePathNotAString", Replaced(kValid, R"("Scenes/Levels/Level2.scene")", "2"),
               "/scenes/1: expected a string"},
        BrokenManager{"MissingMainMenu", Replaced(kValid, R"("MainMenuScene": "Scenes/MainMenuScene.scene",)", ""),
               "/MainMenuScene: expected a scene path (the member is missing)"},
        BrokenManager{"MissingShuffleFlag", Replaced(kValid, R"("isRandomAfterFinish": true,)", ""),
               "/isRandomAfterFinish: expected true or false (the member is missing)"},
        BrokenManager{"MisspeltMember", Replaced(kValid, R"("loopStartIndex")", R"("LoopStartIndex")"),
               "/LoopStartIndex: expected no such member (known: MainMenuScene, levelType, prefabLevelScene, "
               "managerScene, scenes, useManagerSceneLightingSettings, isRandomAfterFinish, loopStartIndex)"}),
    [](const ::testing::TestParamInfo<BrokenManager>& info) { return std::string(info.param.what); });

// With the type None a loop start of 9 is accepted although there are three scenes; with the type
// Scene the same text would be refused, as the limit there is 2.
TEST(LevelManagerLoader, OnlySceneLevelsNeedScenesToLoop) {
    LevelManager levels;
    ReadInto(&levels, Replaced(Replaced(kValid, R"("Scene",)", R"("None",)"), R"("loopStartIndex": 2)",
                               R"("loopStartIndex": 9)"));
    EXPECT_EQ(levels.LevelType(), LevelTypes::None);
    EXPECT_EQ(levels.LoopStartIndex(), 9);
}

}  // namespace
