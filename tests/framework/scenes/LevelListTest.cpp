/*
 * Checks the stored text form of a level order and how a scene path is cut down to a level name.
 * Orders go out through ToJson and come back through FromJson, which fills a list and reports
 * failure by its return value and a problem text. A successful read replaces the list's old
 * contents, while a refused one leaves them as they were. The tests need no world or store.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/scenes/LevelList.h"
#include "framework/scenes/LevelManager.h"

namespace {

using Zu::Managers::Scene::LevelList;

// Works in both directions: the list must write exactly this text, without spaces, and the text
// must read back to the same numbers. 2147483647 is the largest 32-bit value.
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
    // The list still holds 4 and 5 from the read before, so finding it empty shows that a missing
    // member clears old entries.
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

// Texts close to the written form: each reads exactly as JSON says, whether
// or not it is the form the list writes.
TEST(LevelList, TextsNearTheWrittenFormReadAsJsonSays) {
    struct Case {
        std::string text;
        bool reads;
        std::vector<std::int32_t> levels;
    };
    // The limits are tested from both sides: -2147483648 reads, -2147483649 and 2147483648 do not.
    // JSON allows -0, which becomes 0, but no leading zero, plus sign or stray comma. 1e2 is
    // refused although it equals 100.
    const std::vector<Case> cases{
        {R"({"levels":[-2147483648,0,-0,7]})", true, {-2147483648, 0, 0, 7}},
        {R"({"levels":[3]})", true, {3}},
        {R"({"levels":[2147483648]})", false, {}},
        {R"({"levels":[-2147483649]})", false, {}},
        {R"({"levels":[05]})", false, {}},
        {R"({"levels":[-05]})", false, {}},
        {R"({"levels":[+5]})", false, {}},
        {R"({"levels":[1,]})", false, {}},
        {R"({"levels":[,1]})", false, {}},
        {R"({"levels":[1,,2]})", false, {}},
        {R"({"levels":[-]})", false, {}},
        {R"({"levels":[1.5]})", false, {}},
        {R"({"levels":[1e2]})", false, {}},
        {R"({"levels":[ 1,2 ]})", true, {1, 2}},
        {R"({"levels":[1,2]} )", true, {1, 2}},
        {R"({"levels":[1]]})", false, {}},
        {R"({"levels":[1,2]}{"levels":[3]})", false, {}},
    };
    for (const Case& c : cases) {
        LevelList list;
        list.levels = {9, 9, 9, 9, 9};  // room and old values: a read replaces them, a refusal keeps them
        std::string problem;
        EXPECT_EQ(LevelList::FromJson(c.text, &list, &problem), c.reads) << c.text;
        const std::vector<std::int32_t> kept{9, 9, 9, 9, 9};
        EXPECT_EQ(list.levels, c.reads ? c.levels : kept) << c.text;
    }
}

// Just the last dot of the last part starts an extension, so "Level.backup.scene" keeps ".backup"
// and the dot in the folder "Scenes.old" cuts nothing off.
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
