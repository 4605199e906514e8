/*
 * Checks what SqliteStore keeps across a close and reopen, and how it treats files and locations
 * it cannot use. Most tests write through one store, destroy it and open the same path again,
 * because only a new store shows what really reached the file. Damage is planted by writing raw
 * bytes or by running SQL on a separate connection while no store is open. A file that is no store
 * of ours has to move aside unchanged, a single bad row is dropped alone, and an unusable path
 * gives an error.
 */
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <sqlite3.h>
#include <gtest/gtest.h>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"
#include "tests/engine/store/StoreChurn.h"
#include "tests/support/LogCapture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using Engine::SqliteStore;

namespace {

using Engine::ReadBytes;
using Engine::WriteBytes;

// Repeats the phrase whole until there are at least 8192 bytes, so the size can run a little over:
// a 40-byte phrase is added 205 times and gives 8200. The phrase must not be empty, or the loop
// would never end.
std::string Garbage(const std::string& phrase) {
    std::string bytes;
    while (bytes.size() < 8192) bytes += phrase;
    return bytes;
}

// Runs SQL on a file with SQLite directly, as another program would.
void ExecSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    // The message is allocated by SQLite and has to be released by it; freeing null does nothing.
    sqlite3_free(message);
    // Closing the last connection also moves the write-ahead log into the main file, so the edit
    // is there for whoever reads the file next.
    sqlite3_close(db);
}

class SqliteStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteStore> Open() {
        std::string error;
        auto store = SqliteStore::Open(file, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    // The moved-aside database files, without their -wal and -shm companions.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            // A database set aside takes its companion files along under the same name, and
            // counting those would make one damaged file look like several.
            const bool companion = name.size() > 4 && (name.ends_with("-wal") || name.ends_with("-shm"));
            if (name.find(".corrupt-") != std::string::npos && !companion) found.push_back(entry.path());
        }
        // Directory order is unspecified, so the paths are sorted to give a stable result.
        std::sort(found.begin(), found.end());
        return found;
    }

    // The damaged file must be kept byte for byte, the store must start
    // empty and work, and the log must say where the file went.
    void ExpectRecoveredFrom(const std::string& original) {
        // The caller reads or builds the original bytes beforehand, since this open is what moves
        // the file.
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey("Level"));
        store->SetInt("Level", 4);

        const std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // the name begins with this prefix.
        EXPECT_EQ(aside[0].filename().string().rfind("store.sqlite3.corrupt-", 0), 0u) << aside[0];
        EXPECT_EQ(ReadBytes(aside[0]), original) << "the damaged file is kept as it was";
        EXPECT_TRUE(log.HasLineContaining(aside[0].string()));
        EXPECT_TRUE(log.HasLineContaining("started a fresh store"));

        // The first store has to close before the second opens, as a file in use is refused.
        store.reset();
        store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("Level"), 4) << "the fresh store keeps what is written to it";
        EXPECT_EQ(AsideFiles().size(), 1u) << "a healthy file is never moved";
    }

    Engine::LogCapture log;
    Engine::TempDir dir;
    fs::path file = dir.Path() / "store.sqlite3";
};

using Value = std::variant<int, float, std::string>;

struct Entry {
    std::string key;
    Value value;
};

// Extremes of int and float, text with quotes, line ends, NUL and invalid UTF-8, and keys that
// look like SQL or patterns. Strings with a NUL inside are given their length (12 and 7), or they
// would end at it. The keys "nul" and "nul\0key" stand side by side to show that a key is not cut
// short. Keys must be unique, because a later entry would overwrite an earlier one before it is
// checked.
std::vector<Entry> AwkwardEntries() {
    return {
        {"Level", 0},
        {"Currency0", INT_MAX},
        {"Debt", INT_MIN},
        {"MinusOne", -1},
        {"Volume", 0.1f},
        {"Negative", -3.25f},
        {"Tiny", FLT_MIN},
        {"Huge", FLT_MAX},
        {"Infinite", std::numeric_limits<float>::infinity()},
        {"LevelList", std::string("[3,0,2,1]")},
        {"Empty", std::string()},
        {"Quotes", std::string("it's \"fine\"; '' \\")},
        {"Unicode", std::string("Ünïcødé 🍬 キャンディ")},
        {"Lines", std::string("one\ntwo\r\nthree\t")},
        {"Nul", std::string("before\0after", 12)},
        {"Long", std::string(100000, 'x')},
        {"'; DROP TABLE x; --", 1},
        {"Robert'); DROP TABLE player_store;--", std::string("bobby")},
        {"%_*?[]", 2.5f},
        {"\"double\"", 3},
        {"ключ", std::string("значение")},
        {"Bytes", std::string("\xff\xfe not UTF-8 \xc3")},
        {"", 42},
        {"nul", 5},
        {std::string("nul\0key", 7), 6},
    };
}

void Write(Engine::PlayerStore& store, const Entry& entry) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Each branch is compiled only for its own type, so an int can never slip into
            // SetFloat by conversion.
            if constexpr (std::is_same_v<T, int>) store.SetInt(entry.key, value);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(entry.key, value);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(entry.key, value);
        },
        entry.value);
}

// The defaults passed to the getters are values that no entry holds, so getting one back means the
// value was missing or had another type. Asking for the wrong type must give the default and not a
// converted value.
void ExpectStored(const Engine::PlayerStore& store, const Entry& entry) {
    ASSERT_TRUE(store.HasKey(entry.key)) << "'" << entry.key << "'";
    if (const int* i = std::get_if<int>(&entry.value)) {
        EXPECT_EQ(store.GetInt(entry.key, 7), *i) << entry.key;
        EXPECT_EQ(store.GetString(entry.key, "not a string"), "not a string") << entry.key << " keeps its type";
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        // Exact comparison is meant: a float has to come back unchanged. NaN would fail it even
        // when kept, so it has a test of its own.
        EXPECT_EQ(store.GetFloat(entry.key, 7.0f), *f) << entry.key;
        EXPECT_EQ(store.GetInt(entry.key, 7), 7) << entry.key << " keeps its type";
    } else {
        EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value)) << entry.key;
        EXPECT_EQ(store.GetInt(entry.key, 7), 7) << entry.key << " keeps its type";
    }
}

TEST_F(SqliteStoreTest, EveryValueSurvivesClosingAndReopening) {
    const std::vector<Entry> entries = AwkwardEntries();
    {
        // The inner block closes this store, so the checks below read from the file and not from
        // memory.
        auto store = Open();
        ASSERT_NE(store, nullptr);
        for (const Entry& entry : entries) Write(*store, entry);
    }
    auto store = Open();
    ASSERT_NE(store, nullptr);
    for (const Entry& entry : entries) ExpectStored(*store, entry);
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, SpecialFloatsSurviveReopening) {
    {
        auto store = Open();
        // SQLite turns a NaN bound as a double into NULL, which makes this value easy to lose.
        store->SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("MinusZero", -0.0f);
        store->SetFloat("Denormal", std::numeric_limits<float>::denorm_min());
    }
    auto store = Open();
    EXPECT_TRUE(std::isnan(store->GetFloat("NaN")));
    // Minus zero compares equal to zero, so the sign bit is tested. The default of 1 has that bit
    // clear and would fail.
    EXPECT_TRUE(std::signbit(store->GetFloat("MinusZero", 1.0f)));
    // The smallest denormal becomes 0 if anything on the way flushes it.
    EXPECT_EQ(store->GetFloat("Denormal"), std::numeric_limits<float>::denorm_min());
}

TEST_F(SqliteStoreTest, OverwritesDeletionsAndTypeChangesSurviveReopening) {
    {
        auto store = Open();
        store->SetInt("Level", 1);
        store->SetInt("Level", 2);
        store->SetInt("Gone", 5);
        store->DeleteKey("Gone");
        store->SetInt("Changed", 3);
        store->SetString("Changed", "three");
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("Level"), 2);
        EXPECT_FALSE(store->HasKey("Gone"));
        EXPECT_EQ(store->GetString("Changed"), "three");
        // The integer 3 written under this key must be gone, not kept beside the text.
        EXPECT_EQ(store->GetInt("Changed", -1), -1);
        // Deletes while the rows are known to be in the file; the third store shows that they went
        // from there too.
        store->DeleteAll();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_FALSE(store->HasKey("Changed"));
}

TEST_F(SqliteStoreTest, ManyKeysWrittenRewrittenAndDeletedSurviveReopening) {
    Engine::StoreChurn churn;
    {
        auto store = Open();
        // Runs the same work twice, first with each change on its own and then as one group, so
        // that both ways of writing are covered.
        churn.Run(*store);
        {
            Engine::StoreTransaction group(*store);
            churn.Run(*store);
        }
        // Nothing may be waiting in memory, or the check after reopening would depend on the write
        // at closing.
        EXPECT_EQ(store->PendingCount(), 0u);
    }
    // The temporary store lives until the end of the statement, long enough for the check.
    churn.Check(*Open());
}

TEST_F(SqliteStoreTest, TheFileUsesTheWriteAheadLog) {
    Open().reset();
    const std::string header = ReadBytes(file);
    // An SQLite header is 100 bytes long. Stopping here keeps a shorter file from being indexed
    // past its end.
    ASSERT_GE(header.size(), 100u);
    // Bytes 18 and 19 of the header are the write and read format: 2 is WAL.
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
    file = dir.Path() / "deep" / "er" / "twirl" / "store.sqlite3";
    Open().reset();
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(SqliteStoreTest, AnEmptyFileIsTakenAsANewStore) {
    WriteBytes(file, "");
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Level", 1);
    EXPECT_TRUE(AsideFiles().empty()) << "an empty file holds nothing worth keeping";
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, AGarbageFileIsMovedAsideAndAFreshStoreStarts) {
    const std::string garbage = Garbage("this is not a database, just some bytes\n");
    WriteBytes(file, garbage);
    ExpectRecoveredFrom(garbage);
}

TEST_F(SqliteStoreTest, AnotherProgramsDatabaseIsMovedAsideUntouched) {
    // A sound SQLite file, but without the player_store table: being a valid database is not
    // enough to be taken as a store.
    ExecSql(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 10);");
    const std::string original = ReadBytes(file);
    // An empty file would be accepted as a new store, and the test would miss the case it is for.
    ASSERT_FALSE(original.empty());
    ExpectRecoveredFrom(original);
}

TEST_F(SqliteStoreTest, AnUnreadableValueIsDroppedAndLoggedAndEveryOtherValueKept) {
    {
        auto store = Open();
        store->SetInt("Level", 3);
        store->SetInt("Currency0", 250);
        store->SetString("LevelList", R"({"levels":[0,1,2]})");
    }
    // An integer row whose value is text cannot be one we wrote.
    ExecSql(file, "UPDATE player_store SET value = 'three' WHERE key = 'Level';");
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_EQ(store->GetInt("Currency0"), 250);
    EXPECT_EQ(store->GetString("LevelList"), R"({"levels":[0,1,2]})");
    EXPECT_TRUE(log.HasLineContaining("the stored value of \"Level\""));
    EXPECT_TRUE(AsideFiles().empty()) << "one bad row is no reason to set the file aside";
}

TEST_F(SqliteStoreTest, TheWalOfADamagedFileGoesAsideWithIt) {
    const std::string garbage = Garbage("garbage main file ");
    const std::string wal = Garbage("garbage wal ");
    WriteBytes(file, garbage);
    // SQLite looks for a log under exactly this name, so opening the main file the normal way
    // could touch it.
    WriteBytes(fs::path(file.string() + "-wal"), wal);
    auto store = Open();
    ASSERT_NE(store, nullptr);
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), garbage);
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), wal) << "SQLite must not have checkpointed or deleted it";
    // The fresh store may have a log of its own under the same name, so the file may exist as long
    // as it does not hold the old bytes.
    EXPECT_FALSE(fs::exists(file.string() + "-wal") && ReadBytes(file.string() + "-wal") == wal)
        << "the old log must not be replayed into the fresh store";
}

TEST_F(SqliteStoreTest, EveryDamagedFileIsKept) {
    const std::string first = Garbage("first ");
    const std::string second = Garbage("second ");
    WriteBytes(file, first);
    Open().reset();
    // Overwrites the fresh store left by the first recovery. Both recoveries can fall within the
    // same second, so a time stamp alone may not tell the two names apart.
    WriteBytes(file, second);
    Open().reset();
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    // The order of the names need not follow the order of the damage, so the contents are sorted
    // and compared as a set.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{first, second}));
    EXPECT_EQ(log.CountContaining("started a fresh store"), 2u);
}

TEST_F(SqliteStoreTest, AsidePathsNeverReuseAName) {
    const fs::path base = dir.Path() / "store.sqlite3.corrupt-20250101-120000";
    // AsidePath only proposes a name and creates nothing; the name counts as taken once the test
    // writes the file.
    EXPECT_EQ(SqliteStore::AsidePath(file, "20250101-120000"), base);
    WriteBytes(base, "x");
    EXPECT_EQ(SqliteStore::AsidePath(file, "20250101-120000"), fs::path(base.string() + "-2"));
    // Only the log of "-2" exists, not the database itself. Moving a file to "-2" would pair it
    // with a log that is not its own, so the answer is "-3".
    WriteBytes(fs::path(base.string() + "-2-wal"), "x");
    EXPECT_EQ(SqliteStore::AsidePath(file, "20250101-120000"), fs::path(base.string() + "-3"))
        << "a leftover log blocks the name as well";
}

// Another program holding the write lock makes a write fail: the failure is
// logged, the value holds for this session, and later writes work again.
TEST_F(SqliteStoreTest, AFailedWriteIsLoggedKeptAndWrittenWithTheNextOne) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Level", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The lock is taken after Level 1 is saved, so only the next change fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("Level", 2);
    EXPECT_TRUE(log.HasLineContaining("could not save 1 changes"));
    EXPECT_EQ(store->GetInt("Level"), 2);
    EXPECT_EQ(store->PendingCount(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // This write takes the waiting one along: Level 2 and LevelList make the two changes that the
    // log line counts.
    store->SetString("LevelList", "[1,0]");
    EXPECT_EQ(store->PendingCount(), 0u);
    EXPECT_TRUE(log.HasLineContaining("saved the 2 pending changes"));
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("Level"), 2) << "the failed write was not dropped";
    EXPECT_EQ(store->GetString("LevelList"), "[1,0]");
}

struct UnusableCase {
    const char* what;
    // Creates under dir whatever the case needs, then returns the path to open.
    std::function<fs::path(const fs::path& dir)> path;
};

// Each location fails with a message and no crash, and nothing is moved.
TEST_F(SqliteStoreTest, AnUnusableLocationGivesAnError) {
    // The two cases under /proc fail for every user, root included, whereas a folder with its
    // write permission removed would not stop root.
    const UnusableCase cases[] = {
        {"a folder path through a file",
         [](const fs::path& d) {
             WriteBytes(d / "plain-file", "x");
             return d / "plain-file" / "twirl" / "store.sqlite3";
         }},
        {"a folder that cannot be created", [](const fs::path&) { return fs::path("/proc/twirl-test/store.sqlite3"); }},
        {"a folder that cannot be written", [](const fs::path&) { return fs::path("/proc/self/store.sqlite3"); }},
        {"a store path that is a folder",
         [](const fs::path& d) {
             fs::create_directories(d / "taken" / "store.sqlite3");
             return d / "taken" / "store.sqlite3";
         }},
        {"no path at all", [](const fs::path&) { return fs::path(); }},
    };
    for (const UnusableCase& c : cases) {
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(SqliteStore::Open(c.path(dir.Path()), &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    EXPECT_TRUE(fs::is_directory(dir.Path() / "taken" / "store.sqlite3")) << "a folder is never moved aside";
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, TheErrorNamesTheLocation) {
    WriteBytes(dir.Path() / "plain-file", "x");
    const fs::path path = dir.Path() / "plain-file" / "store.sqlite3";
    std::string error;
    EXPECT_EQ(SqliteStore::Open(path, &error), nullptr);
    // Looks for the file that stands in the way of the folder; a message that quotes the whole
    // store path contains it too.
    EXPECT_NE(error.find((dir.Path() / "plain-file").string()), std::string::npos) << error;
}

}  // namespace
