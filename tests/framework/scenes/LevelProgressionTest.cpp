/*
 * Follows a player's progress through the level order: which scene a stored level number leads to,
 * when a win renews the order, and how a damaged order is repaired. The tests write the "Level"
 * and "LevelList" keys, drive the real game manager through boots, wins and menu presses, then
 * read back the keys and the loaded scene. A level number L picks entry L mod the list's length,
 * and that entry, wrapped to the number of scenes, names the scene. Values written before a boot
 * are seen by its loading; values meant for a later step are written after it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "framework/scenes/LevelList.h"
#include "tests/framework/scenes/LevelFlow.h"

namespace {

using Strings = std::vector<std::string>;
using TwirlTests::LevelFlow;
using Zu::Managers::Events::EventTypes;

// A text that cannot be read is recorded as a failure and gives an empty vector, so the caller's
// comparison still runs.
std::vector<int> ListOf(const std::string& json) {
    Zu::Managers::Scene::LevelList list;
    std::string problem;
    EXPECT_TRUE(Zu::Managers::Scene::LevelList::FromJson(json, &list, &problem)) << json << ": " << problem;
    return {list.levels.begin(), list.levels.end()};
}

// Half open: Range(3, 10) gives 3 to 9, and a range with from at or above to is empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> range;
    for (int i = from; i < to; ++i) range.push_back(i);
    return range;
}

// The level loaded for a stored level and list with some number of scenes.
struct Choice {
    const char* what;
    int scenes;
    int level;
    const char* storedList;
    // What the store must hold after the load: the same text where the order is kept, a plain
    // ascending one where it is rebuilt.
    const char* expectedList;
    const char* expectedScene;
};

class LevelChoice : public LevelFlow, public ::testing::WithParamInterface<Choice> {};

TEST_P(LevelChoice, LoadsTheSceneForTheStoredLevel) {
    const Choice& c = GetParam();
    Author(c.scenes);
    Store().SetInt("Level", c.level);
    Store().SetString("LevelList", c.storedList);
    // Makes the start-up go straight to a level scene instead of the main menu, so one boot shows
    // the choice.
    firstLoad = LoadSceneType::LevelScene;
    BootAndSettle();
    EXPECT_EQ(Only(), c.expectedScene);
    EXPECT_EQ(StoredList(), c.expectedList);
    EXPECT_FALSE(log.HasLineContaining("Create level List")) << "the list was there";
}

// In the wrapping cases level 13 with two entries picks entry 13 mod 2 = 1. That entry is 14, and
// 14 mod 12 scenes = 2; for -1 it is -1 + 12 = 11. With two entries level 20 picks entry 0, which
// is 3. In the last case the length matches the three scenes, so the reversed order stays even in
// the first pass, and entry 1 is 1.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelChoice,
    ::testing::Values(
        // In the first pass a list of the wrong length gives the plain order.
        Choice{"FirstPassRebuildsAChangedList", 12, 4, R"({"levels":[9,8,7,6,5,4,3,2,1,0]})",
               R"({"levels":[0,1,2,3,4,5,6,7,8,9,10,11]})", "Level4"},
        // Past it the stored order stays: entry 15 mod 10 = 5 of the list.
        Choice{"PastTheFirstPassKeepsTheList", 12, 15, R"({"levels":[9,8,7,6,5,4,3,2,1,0]})",
               R"({"levels":[9,8,7,6,5,4,3,2,1,0]})", "Level4"},
        Choice{"AnEntryBeyondTheScenesWrapsAround", 12, 13, R"({"levels":[0,14]})", R"({"levels":[0,14]})",
               "Level2"},
        Choice{"ANegativeEntryWrapsAround", 12, 13, R"({"levels":[0,-1]})", R"({"levels":[0,-1]})", "Level11"},
        Choice{"OtherMembersAreIgnored", 5, 20, R"({"levels":[3,4],"note":"x"})", R"({"levels":[3,4],"note":"x"})",
               "Level3"},
        Choice{"AListOfTheRightLengthStays", 3, 1, R"({"levels":[2,1,0]})", R"({"levels":[2,1,0]})", "Level1"}),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.what); });

// LevelSuccess with ten level scenes, the first three played once.
struct Win {
    const char* what;
    int storedLevel;  // -1: no key
    std::vector<int> storedList;
    int expectedLevel;
    bool renewed;
};

class LevelSuccessRenewal : public LevelFlow, public ::testing::WithParamInterface<Win> {};

// Ten scenes looping from 3 give a first pass of ten wins and then passes of seven, levels 3 to 9.
// A win raises the level by one, and the order is renewed when the new number completes a pass.
TEST_P(LevelSuccessRenewal, RenewsTheOrderOnlyAtTheEndOfAPass) {
    const Win& w = GetParam();
    for (const bool shuffle : {false, true}) {
        // Each round gets an empty store, so the order left by the unshuffled round cannot reach
        // the shuffled one.
        NewRun(std::make_unique<Engine::MemoryStore>());
        Author(10, 3, shuffle);
        BootAndSettle();  // the menu's LevelLoaded brings the counts
        // Written after the boot, since loading the menu already checks the stored order and could
        // replace it. For -1 the key stays absent.
        if (w.storedLevel >= 0) Store().SetInt("Level", w.storedLevel);
        Zu::Managers::Scene::LevelList list;
        list.levels.assign(w.storedList.begin(), w.storedList.end());
        Store().SetString("LevelList", list.ToJson());

        Raise(EventTypes::LevelSuccess);
        EXPECT_EQ(Store().GetInt("Level"), w.expectedLevel);
        std::vector<int> now = ListOf(StoredList());
        if (!w.renewed) {
            EXPECT_EQ(now, w.storedList) << "shuffle " << shuffle;
            continue;
        }
        // A shuffled order is compared as a set by sorting it first. Without shuffling the order
        // must already be ascending, so it is compared as it is.
        if (shuffle) std::sort(now.begin(), now.end());
        EXPECT_EQ(now, Range(3, 10)) << "shuffle " << shuffle << ": the loop levels, each once";
    }
}

const std::vector<int> kAll = Range(0, 10);
// The seven loop levels in an order that is not ascending, so a renewal is told apart from a list
// that was left alone.
const std::vector<int> kLoop{9, 3, 8, 4, 7, 5, 6};

// Passes end where the new level number is 10 plus a multiple of seven: 9 + 1 = 10, 16 + 1 = 17
// and 23 + 1 = 24, as 24 - 10 = 14. Level 12 becomes 13, three wins into a loop pass, so the list
// stays. A missing level key counts as 0, and an empty list is not renewed by a win.
INSTANTIATE_TEST_SUITE_P(Table, LevelSuccessRenewal,
                         ::testing::Values(Win{"FirstPassEnds", 9, kAll, 10, true},
                                           Win{"InsideALoopPass", 12, kLoop, 13, false},
                                           Win{"LoopPassEnds", 16, kLoop, 17, true},  // 17 - 10 = 7
                                           Win{"EverySevenWins", 23, kLoop, 24, true},
                                           Win{"FirstWin", 0, kAll, 1, false},
                                           Win{"FirstWinWithoutALevelKey", -1, kAll, 1, false},
                                           Win{"EmptyListHasNoPassToEnd", 5, {}, 6, false}),
                         [](const ::testing::TestParamInfo<Win>& info) { return std::string(info.param.what); });

class WholeRun : public LevelFlow {
protected:
    // The level scene played after each of `wins` wins, the first included.
    std::vector<int> Play(int wins) {
        std::vector<int> played;
        PressPlay();
        // Runs once more than there are wins, because the scene before the first win counts too,
        // and stops before winning the last one.
        for (int i = 0; i <= wins; ++i) {
            const std::string scene = Only();
            // The digits after "Level" give the number. Where Only() returns a note instead of a
            // level name, -1 goes in, so that the comparison fails rather than stoi throwing.
            played.push_back(scene.rfind("Level", 0) == 0 ? std::stoi(scene.substr(5)) : -1);
            if (i == wins) break;
            WinAndGoOn();
            PressPlay();
        }
        return played;
    }
};

TEST_F(WholeRun, EveryLoopPassVisitsEachLoopLevelOnce) {
    for (const bool shuffle : {false, true}) {
        NewRun(std::make_unique<Engine::MemoryStore>());
        Author(5, 2, shuffle);
        BootAndSettle();
        // 13 wins give 14 scenes: five of the first pass, then three loop passes of three.
        const std::vector<int> played = Play(5 + 3 * 3 - 1);
        ASSERT_EQ(played.size(), 14u);
        EXPECT_EQ(std::vector<int>(played.begin(), played.begin() + 5), Range(0, 5)) << "the first pass in order";
        for (int pass = 0; pass < 3; ++pass) {
            // Cuts out one pass: entries 5 to 7, then 8 to 10, then 11 to 13.
            std::vector<int> loop(played.begin() + 5 + 3 * pass, played.begin() + 8 + 3 * pass);
            // Level L plays entry L mod 3, so a pass starts at entry 5 mod 3 = 2.
            if (!shuffle) {
                EXPECT_EQ(loop, (std::vector<int>{4, 2, 3})) << "pass " << pass;
            }
            std::sort(loop.begin(), loop.end());
            EXPECT_EQ(loop, Range(2, 5)) << "shuffle " << shuffle << ", pass " << pass;
        }
    }
}

TEST_F(LevelFlow, TheStoredProgressSurvivesANewRunOnTheSameStoreFile) {
    const auto file = dataDir.Path() / "store.sqlite3";
    std::string error;
    NewRun(Engine::SqliteStore::Open(file, &error));
    // The authored levels belong to the fixture, not the world, so they still hold for the second
    // run below.
    Author(4, 1);
    BootAndSettle();
    PressPlay();
    // Four wins finish the first pass of four levels, which replaces the plain order by the loop
    // levels 1 to 3.
    for (int i = 0; i < 4; ++i) {
        WinAndGoOn();
        PressPlay();
    }
    ASSERT_EQ(Store().GetInt("Level"), 4);
    ASSERT_EQ(StoredList(), R"({"levels":[1,2,3]})");

    // The first run quits before the second starts: one copy at a time.
    NewRun(std::make_unique<Engine::MemoryStore>());
    NewRun(Engine::SqliteStore::Open(file, &error));
    // The first run may have logged that it created the list; without clearing, that line would
    // spoil the check below.
    log.Clear();
    BootAndSettle();
    EXPECT_FALSE(log.HasLineContaining("Create level List"));
    EXPECT_EQ(Store().GetInt("Level"), 4);
    EXPECT_EQ(StoredList(), R"({"levels":[1,2,3]})");
    PressPlay();
    EXPECT_EQ(Only(), "Level2") << "entry 4 mod 3 of the stored order";
}

// A stored list that cannot be read (a hand-edited store, say).
struct Corrupt {
    const char* what;
    const char* text;
    const char* problem;
};

class CorruptLevelList : public LevelFlow, public ::testing::WithParamInterface<Corrupt> {};

TEST_P(CorruptLevelList, IsRebuiltWithALogLineAndTheGameGoesOn) {
    Author(3);
    // Level 7 is past the first pass of three, where a readable list would be kept even with a
    // wrong length. The rebuild therefore comes from the text being unreadable.
    Store().SetInt("Level", 7);
    Store().SetString("LevelList", GetParam().text);
    firstLoad = LoadSceneType::LevelScene;
    BootAndSettle();
    EXPECT_TRUE(log.HasLine(std::string("LevelList cannot be read (") + GetParam().problem + "), rebuilding it"));
    // That line belongs to a store with no list at all; a damaged list has to be reported
    // differently.
    EXPECT_FALSE(log.HasLineContaining("Create level List"));
    EXPECT_EQ(StoredList(), R"({"levels":[0,1,2]})");
    EXPECT_EQ(Only(), "Level1") << "entry 7 mod 3 of the plain order";
}

// The problem text tells the layers apart: broken JSON, a top level that is not an object, a
// "levels" that is not an array, and a bad entry. 4294967296 is 2 to the power of 32, which would
// turn into a harmless 0 if it were cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, CorruptLevelList,
    ::testing::Values(Corrupt{"NotJson", "{levels:[0,1]", "not JSON"}, Corrupt{"Empty", "", "not JSON"},
                      Corrupt{"AnArray", "[0,1,2]", "not a JSON object"},
                      Corrupt{"LevelsNotAnArray", R"({"levels":5})", "\"levels\" is not an array"},
                      Corrupt{"LevelsNull", R"({"levels":null})", "\"levels\" is not an array"},
                      Corrupt{"AText", R"({"levels":[0,"1"]})", "a level is not a 32-bit integer"},
                      Corrupt{"AFraction", R"({"levels":[0,1.5]})", "a level is not a 32-bit integer"},
                      Corrupt{"TooLarge", R"({"levels":[0,4294967296]})", "a level is not a 32-bit integer"}),
    [](const ::testing::TestParamInfo<Corrupt>& info) { return std::string(info.param.what); });

TEST_F(LevelFlow, ALevelListStoredAsANumberIsRebuiltToo) {
    Author(3);
    // The key exists but holds an integer rather than text. The boot goes to the main menu, so the
    // repair does not wait for a level scene.
    Store().SetInt("LevelList", 3);
    BootAndSettle();
    EXPECT_TRUE(log.HasLineContaining("LevelList cannot be read"));
    EXPECT_EQ(StoredList(), R"({"levels":[0,1,2]})");
}

TEST_F(LevelFlow, AnEmptyListWhenALevelIsChosenIsRebuilt) {
    // Both texts read without error and give no entries, which would leave nothing to take the
    // level number modulo of. After the rebuild, entry 5 mod 3 = 2 is chosen.
    for (const char* empty : {R"({"levels":[]})", "{}"}) {
        NewRun(std::make_unique<Engine::MemoryStore>());
        Author(3);
        Store().SetInt("Level", 5);  // past the first pass, so the load keeps it at first
        Store().SetString("LevelList", empty);
        firstLoad = LoadSceneType::LevelScene;
        BootAndSettle();
        EXPECT_TRUE(log.HasLine("LevelList is empty, rebuilding it")) << empty;
        EXPECT_EQ(StoredList(), R"({"levels":[0,1,2]})");
        EXPECT_EQ(Only(), "Level2");
    }
}

TEST_F(LevelFlow, AWinOverACorruptListCountsTheWinAndTheNextLoadRecovers) {
    Author(3);
    BootAndSettle();
    PressPlay();
    // Damaged while the level is already running, so the win is the first to meet the bad text. It
    // still raises the level from 0 to 1, and the next load rebuilds the order and takes entry 1.
    Store().SetString("LevelList", "garbage");
    WinAndGoOn();
    EXPECT_EQ(Store().GetInt("Level"), 1);
    PressPlay();
    EXPECT_EQ(Only(), "Level1");
    EXPECT_EQ(StoredList(), R"({"levels":[0,1,2]})");
}

}  // namespace
