/*
 * Checks how a win is turned into one to three stars, how the best result per level is kept in a
 * store, and where the thresholds come from. Some tests call StarRating with thresholds made by
 * hand, while others pass level JSON through the real loader to check given values, defaults and
 * the place named in an error. The last one goes over the levels of the loaded game content.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "authoring/LevelFileLoader.h"
#include "board/LevelData.h"
#include "engine/store/MemoryStore.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"
#include "rules/StarRating.h"

namespace {

using Zu::Data::ContentError;
using Zu::Data::ContentFile;

LevelData Thresholds(int two, int three) {
    LevelData level;
    level.MoveCount = 20;
    level.TwoStarMovesLeft = two;
    level.ThreeStarMovesLeft = three;
    return level;
}

struct StarCase {
    int two, three, movesLeft, stars;
};

TEST(StarRatingTest, AWinEarnsStarsByTheMovesLeft) {
    // Thresholds are inclusive: with 3 and 6, having 3 moves left already gives two stars and 6
    // gives three. A win with 0 left still earns one.
    const std::vector<StarCase> cases{
        {3, 6, 0, 1}, {3, 6, 2, 1}, {3, 6, 3, 2}, {3, 6, 5, 2}, {3, 6, 6, 3}, {3, 6, 19, 3},
        {4, 4, 3, 1}, {4, 4, 4, 3},  // equal thresholds skip two stars
        {1, 1, 0, 1}, {1, 1, 1, 3},
    };
    for (const StarCase& c : cases)
        EXPECT_EQ(StarRating::Of(c.movesLeft, Thresholds(c.two, c.three)), c.stars)
            << c.movesLeft << " left with thresholds " << c.two << ", " << c.three;
}

TEST(StarRatingTest, OnlyABetterWinIsKept) {
    Engine::MemoryStore store;
    EXPECT_EQ(StarRating::Best(store, "Level2"), 0);
    // The pairs build on each other in one store: 1 after 2 leaves the best at 2, 3 raises it, and
    // a later 2 changes nothing.
    const std::vector<std::pair<int, int>> wins{{2, 2}, {1, 2}, {3, 3}, {2, 3}};  // stars earned, best after
    for (const auto& [earned, best] : wins) {
        EXPECT_EQ(StarRating::Keep(store, "Level2", earned), best);
        // The default of -1 tells a missing key apart from a stored value.
        EXPECT_EQ(store.GetInt("Stars.Level2", -1), best);
    }
    EXPECT_EQ(StarRating::Best(store, "Level3"), 0) << "each level keeps its own";
    store.SetInt("Stars.Level3", 99);
    EXPECT_EQ(StarRating::Best(store, "Level3"), 3) << "a spoilt value reads as at most three";
}

// The extra text goes straight behind the last member, so it must be empty or begin with a comma.
std::string Level(const std::string& extra) {
    return R"({ "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
               "PaletteEntry": 0, "MoveCount": 20, "ColorCount": 4, "MoveConvertSpecialCount": 5,
               "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 10 } ])" +
           extra + "}";
}

LevelData Read(const std::string& json) {
    // The game content is loaded once and shared by all calls, since only its task data and
    // palette size are needed here.
    static const auto content = GameBoot::LoadContent();
    const ContentFile file = ContentFile::Parse(json, "levels/Test.json");
    return *LevelFileLoader::Read(file.Root(), *content->taskData, content->palette.colors.size()).Data;
}

TEST(StarRatingTest, ALevelFileNamesItsThresholdsOrTakesTheDefaults) {
    const LevelData own = Read(Level(R"(, "StarMovesLeft": [2, 9])"));
    EXPECT_EQ(own.TwoStarMovesLeft, 2);
    EXPECT_EQ(own.ThreeStarMovesLeft, 9);
    // A sixth of 20 moves, rounded up, and a third.
    const LevelData defaults = Read(Level(""));
    // 20 / 6 is 3.33 and 20 / 3 is 6.67; rounded up they give 4 and 7.
    EXPECT_EQ(defaults.TwoStarMovesLeft, 4);
    EXPECT_EQ(defaults.ThreeStarMovesLeft, 7);
}

TEST(StarRatingTest, BrokenThresholdsNameThePlace) {
    // A wrong length or type is reported on the whole field, a bad number on its index: 0 is below
    // the minimum of 1, 3 is less than the first threshold 5, and 21 exceeds the 20 moves of the
    // level.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(, "StarMovesLeft": [2])", "/StarMovesLeft"},
        {R"(, "StarMovesLeft": [2, 3, 4])", "/StarMovesLeft"},
        {R"(, "StarMovesLeft": [0, 3])", "/StarMovesLeft/0"},
        {R"(, "StarMovesLeft": [5, 3])", "/StarMovesLeft/1"},
        {R"(, "StarMovesLeft": [2, 21])", "/StarMovesLeft/1"},
        {R"(, "StarMovesLeft": 3)", "/StarMovesLeft"},
    };
    for (const auto& [extra, pointer] : cases) {
        try {
            Read(Level(extra));
            ADD_FAILURE() << "accepted: " << extra;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Pointer(), pointer) << e.what();
        }
    }
}

TEST(StarRatingTest, EveryShippedLevelCanEarnEachStar) {
    const auto content = GameBoot::LoadContent();
    for (const LevelFile& level : content->levels) {
        const LevelData& data = *level.Data;
        EXPECT_GE(data.TwoStarMovesLeft, 1) << level.file;
        EXPECT_LE(data.TwoStarMovesLeft, data.ThreeStarMovesLeft) << level.file;
        // A threshold above the move limit could never be reached.
        EXPECT_LE(data.ThreeStarMovesLeft, data.MoveCount) << level.file;
    }
}

}  // namespace
