#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/scenes/LevelList.h"
#include "framework/scenes/LevelManager.h"

namespace {

using Zu::Managers::Scene::LevelList;

TEST(LevelList, IsStoredAsCompactJson) {
    const std::vector<std::pair<std::vector<std::int32_t>, std::string>> cases{
        {{0, 1, 2, 3}, R"({"levels":[0,1,2,3]})"},
        {{}, R"({"levels":[]})"},
        {{-1, 2147483647}, R"({"levels":[-1,2147483647]})"},
    };
    for (const auto& [levels, json] : cases) {
        LevelList list;
        list.levels = levels;
        EXPECT_EQ(list.ToJson(), json);
        LevelList back;
        std::string problem;
        ASSERT_TRUE(LevelList::FromJson(json, &back, &problem)) << problem;
        EXPECT_EQ(back.levels, levels);
    }
}

TEST(LevelList, ReadingIgnoresOtherMembersAndAMissingListIsEmpty) {
    LevelList list;
    std::string problem;
    ASSERT_TRUE(LevelList::FromJson(R"({ "version": 2, "levels": [ 4, 5 ] })", &list, &problem));
    EXPECT_EQ(list.levels, (std::vector<std::int32_t>{4, 5}));
    ASSERT_TRUE(LevelList::FromJson(R"({"other":[1]})", &list, &problem));
    EXPECT_TRUE(list.levels.empty());
}

TEST(LevelList, AnUnreadableTextLeavesTheListAlone) {
    LevelList list;
    list.levels = {7, 8};
    std::string problem;
    EXPECT_FALSE(LevelList::FromJson(R"({"levels":[1,"2"]})", &list, &problem));
    EXPECT_EQ(problem, "a level is not a 32-bit integer");
    EXPECT_EQ(list.levels, (std::vector<std::int32_t>{7, 8}));
}

TEST(LevelManager, NameFromPathIsTheLastPartWithoutItsExtension) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Scenes/Forest/Level1.scene", "Level1"},
        {"Level1.scene", "Level1"},
        {"Scenes/Level.backup.scene", "Level.backup"},
        {"Scenes.old/Level2", "Level2"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(Zu::Managers::LevelManager::NameFromPath(path), name) << path;
}

}  // namespace
