/*
 * Runs one set of tests against the memory, SQLite and web backends, so that all three keep the
 * same contract. SetUp opens a new store through the function in the test's parameter, and the
 * tests then go through the PlayerStore interface alone. The contract is that a key holds one
 * value of one type, and that reading a missing key or the wrong type answers the caller's
 * default.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/web/MemoryWebStorage.h"
#include "engine/platform/web/WebStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/engine/store/StoreChurn.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using Engine::PlayerStore;

namespace {

// Every backend answers the same way through the PlayerStore interface.
struct Backend {
    const char* name;
    // Each backend is offered the temporary directory, though only SQLite puts a file there.
    std::function<std::unique_ptr<PlayerStore>(const Engine::TempDir&)> open;
};

// A row added here runs through the whole suite, under its name.
const Backend kBackends[] = {
    {"Memory", [](const Engine::TempDir&) { return std::make_unique<Engine::MemoryStore>(); }},
    {"Sqlite",
     [](const Engine::TempDir& dir) -> std::unique_ptr<PlayerStore> {
         std::string error;
         auto store = Engine::SqliteStore::Open(dir.Path() / "store.sqlite3", &error);
         // ASSERT_NE cannot be used in a function that returns a value. This one reports the error
         // text, and the check in SetUp then stops the test.
         EXPECT_NE(store, nullptr) << error;
         return store;
     }},
    {"Web",
     [](const Engine::TempDir&) {
         // The store takes over a storage held in memory, so the web backend can be tested without
         // a browser.
         return std::make_unique<Engine::WebStore>(std::make_unique<Engine::MemoryWebStorage>());
     }},
};

class PlayerStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        store = GetParam().open(dir);
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // store.
        ASSERT_NE(store, nullptr);
    }

    Engine::LogCapture log;
    Engine::TempDir dir;
    // Declared after dir and therefore destroyed before it, so the store is gone while its
    // directory still stands.
    std::unique_ptr<PlayerStore> store;
};

TEST_P(PlayerStoreTest, MissingKeysAnswerTheirDefaults) {
    EXPECT_FALSE(store->HasKey("Level"));
    // Without a default the answers are 0, 0.0f and the empty string.
    EXPECT_EQ(store->GetInt("Level"), 0);
    EXPECT_EQ(store->GetInt("Level", 3), 3);
    EXPECT_EQ(store->GetFloat("Volume"), 0.0f);
    EXPECT_EQ(store->GetFloat("Volume", 0.75f), 0.75f);
    EXPECT_EQ(store->GetString("LevelList"), "");
    EXPECT_EQ(store->GetString("LevelList", "[0,1]"), "[0,1]");
}

TEST_P(PlayerStoreTest, EachTypeReadsBackWhatWasWritten) {
    const int ints[] = {0, 1, -1, 30, INT_MIN, INT_MAX};
    for (int value : ints) {
        store->SetInt("Currency0", value);
        // The default 12345 is none of the written values, so a lost write cannot pass for a
        // stored one. Writing to one key throughout also covers overwriting.
        EXPECT_EQ(store->GetInt("Currency0", 12345), value);
    }
    const float floats[] = {0.0f, -0.5f, 0.1f, 1e-30f, 3.4e38f, std::numeric_limits<float>::denorm_min()};
    for (float value : floats) {
        store->SetFloat("Volume", value);
        // Compared exactly, so a backend that stores floats as text needs enough digits to get
        // 0.1f and the smallest denormal back.
        EXPECT_EQ(store->GetFloat("Volume", 9.0f), value);
    }
    // The last string is given its length, 3 + 1 + 6 = 10, because a plain literal would end at
    // the zero byte. The empty string must read back as stored and not as the default.
    const std::string strings[] = {"", "[3,1,2]", "it's \"quoted\"", "Ünïcødé 🍬", std::string("nul\0inside", 10)};
    for (const std::string& value : strings) {
        store->SetString("LevelList", value);
        EXPECT_EQ(store->GetString("LevelList", "default"), value);
    }
    EXPECT_TRUE(store->HasKey("Currency0"));
    EXPECT_TRUE(store->HasKey("Volume"));
    EXPECT_TRUE(store->HasKey("LevelList"));
}

TEST_P(PlayerStoreTest, WritingAnotherTypeReplacesTheValue) {
    store->SetInt("Key", 5);
    store->SetString("Key", "five");
    EXPECT_TRUE(store->HasKey("Key"));
    EXPECT_EQ(store->GetString("Key"), "five");
    // A key holds just the last value written, whatever its type; the earlier int does not survive
    // beside the string.
    EXPECT_EQ(store->GetInt("Key", -1), -1) << "the int is gone, so the default answers";
    store->SetFloat("Key", 5.5f);
    EXPECT_EQ(store->GetFloat("Key"), 5.5f);
    EXPECT_EQ(store->GetString("Key", "none"), "none");
}

TEST_P(PlayerStoreTest, ReadingWithTheWrongTypeLeavesTheValueAlone) {
    store->SetInt("VibrationState", 1);
    // The stored 1 is not converted to 1.0f; a wrong type counts as missing.
    EXPECT_EQ(store->GetFloat("VibrationState", 2.0f), 2.0f);
    EXPECT_EQ(store->GetString("VibrationState", "x"), "x");
    EXPECT_EQ(store->GetInt("VibrationState"), 1);
}

TEST_P(PlayerStoreTest, DeleteKeyRemovesOnlyThatKey) {
    store->SetInt("SoundFxState", 1);
    store->SetInt("MusicState", 0);
    store->DeleteKey("SoundFxState");
    // Deleting a key that was never written is allowed and changes nothing.
    store->DeleteKey("NeverWritten");
    EXPECT_FALSE(store->HasKey("SoundFxState"));
    EXPECT_EQ(store->GetInt("SoundFxState", 7), 7);
    EXPECT_TRUE(store->HasKey("MusicState"));
}

TEST_P(PlayerStoreTest, DeleteAllEmptiesTheStore) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    store->DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;
    store->SetInt("a", 4);
    EXPECT_EQ(store->GetInt("a"), 4) << "still usable afterwards";
}

TEST_P(PlayerStoreTest, KeysAreExactAndCaseSensitive) {
    store->SetInt("Level", 1);
    store->SetInt("level", 2);
    store->SetInt("Level ", 3);
    // The empty string is a key like any other, and the trailing space above makes a key of its
    // own.
    store->SetInt("", 4);
    EXPECT_EQ(store->GetInt("Level"), 1);
    EXPECT_EQ(store->GetInt("level"), 2);
    EXPECT_EQ(store->GetInt("Level "), 3);
    EXPECT_EQ(store->GetInt(""), 4);
}

TEST_P(PlayerStoreTest, WritesLogNothing) {
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->DeleteKey("a");
    store->DeleteAll();
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_P(PlayerStoreTest, ManyKeysWrittenRewrittenAndDeletedReadBackAsWritten) {
    Engine::StoreChurn churn;
    churn.Run(*store);
    // Uses the same object as Run, since the check depends on what that run wrote and deleted.
    churn.Check(*store);
}

TEST_P(PlayerStoreTest, AViewedStringIsTheStoredTextAndADefaultOtherwise) {
    store->SetString("LevelList", R"({"levels":[2,0,1]})");
    store->SetInt("Level", 3);
    EXPECT_EQ(store->ViewString("LevelList"), R"({"levels":[2,0,1]})");
    // ViewString follows the rule of GetString: another type answers the default.
    EXPECT_EQ(store->ViewString("Level", "{}"), "{}") << "an int is no string";
    EXPECT_EQ(store->ViewString("Missing", "{}"), "{}");
    EXPECT_EQ(store->ViewString("Missing"), "");
}

// gtest adds the returned name to each test's name, so the names in the table must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PlayerStoreTest, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
