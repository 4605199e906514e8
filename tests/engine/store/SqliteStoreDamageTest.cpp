#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/store/SqliteStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using Engine::SqliteStore;

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kWalFrame = 24 + kPage;
constexpr int kFillers = 40;

using Engine::ReadBytes;
using Engine::WriteBytes;

void Patch(const fs::path& path, std::size_t at, const std::string& bytes) {
    std::string all = ReadBytes(path);
    ASSERT_LE(at + bytes.size(), all.size()) << path;
    all.replace(at, bytes.size(), bytes);
    WriteBytes(path, all);
}

std::string Filler(int i) { return "Key" + std::to_string(100 + i); }

// The progress of a player some way into the game, with enough keys to fill
// a page of the table and one of its index.
void WriteProgress(SqliteStore& store) {
    store.SetInt("Level", 7);
    store.SetInt("Currency0", 340);
    store.SetString("LevelList", R"({"levels":[0,1,2,3]})");
    for (int i = 0; i < kFillers; ++i) store.SetInt(Filler(i), i);
}

// Writes the progress in a child process that ends without closing the store,
// as a crash would: the commits stay in the write-ahead log.
void WriteProgressAndCrash(const fs::path& file) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto store = SqliteStore::Open(file, &error);
        if (!store) _exit(3);
        WriteProgress(*store);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Page number (from 1) of a table or index, from the schema.
int RootPage(const fs::path& file, const char* name) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, name, -1, SQLITE_STATIC);
    const int page = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return page;
}

// Byte offset of text inside a page of the file.
std::size_t FindInPage(const fs::path& file, int page, const std::string& text) {
    const std::string bytes = ReadBytes(file);
    const std::size_t start = static_cast<std::size_t>(page - 1) * kPage;
    const std::size_t found = bytes.substr(start, kPage).find(text);
    return found == std::string::npos ? std::string::npos : start + found;
}

struct DamageCase {
    const char* what;
    // The store is left as a crash leaves it: the recent commits only in
    // the write-ahead log.
    bool leaveWal;
    std::function<void(const fs::path& file)> damage;
    bool movedAside;
    // Keys that must come through with their values, and keys that may not.
    std::vector<std::string> kept;
    std::vector<std::string> dropped;
    const char* logged;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.what; }

std::vector<DamageCase> Cases() {
    const std::vector<std::string> all = {"Level", "Currency0", "LevelList", Filler(0), Filler(kFillers - 1)};
    return {
        {"a header overwritten with other bytes", false,
         [](const fs::path& f) { Patch(f, 0, "this is no file."); }, true, {}, {"Level"}, "file is not a database"},
        {"a header naming a file format from the future", false,
         [](const fs::path& f) { Patch(f, 44, std::string("\0\0\0\x09", 4)); }, true, {}, {"Level"},
         "unsupported file format"},
        {"a file cut short", false,
         [](const fs::path& f) { fs::resize_file(f, kPage + 100); }, true, {}, {}, "started a fresh store"},
        {"a damaged entry in the keys' index", false,
         [](const fs::path& f) {
             const std::size_t at = FindInPage(f, RootPage(f, "sqlite_autoindex_player_store_1"), Filler(5));
             ASSERT_NE(at, std::string::npos);
             Patch(f, at + 5, "9");
         },
         true, all, {}, "integrity check failed"},
        {"a table page whose cells point nowhere", false,
         [](const fs::path& f) {
             const int table = RootPage(f, "player_store");
             Patch(f, static_cast<std::size_t>(table - 1) * kPage + 8, std::string(32, '\xff'));
         },
         true, {}, {}, "integrity check failed"},
        {"one value of the wrong type", false,
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "UPDATE player_store SET value = 'seven' WHERE key = 'Level'", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         false, {"Currency0", "LevelList", Filler(0)}, {"Level"}, "the stored value of \"Level\""},
        {"a damaged frame in the write-ahead log", true,
         [](const fs::path& f) {
             const fs::path wal = f.string() + "-wal";
             const std::size_t frames = (fs::file_size(wal) - 32) / kWalFrame;
             ASSERT_GE(frames, 4u);
             // The last commit (the last filler) is in the last frames.
             Patch(wal, 32 + (frames - 1) * kWalFrame + 24 + 200, "XX");
         },
         true, {"Level", "Currency0", "LevelList", Filler(0)}, {}, "of the write-ahead log is damaged"},
        {"a damaged write-ahead log header", true,
         [](const fs::path& f) { Patch(f.string() + "-wal", 16, "XXXX"); }, true, {}, {},
         "the header of the write-ahead log is damaged"},
        {"a write-ahead log of other bytes", true,
         [](const fs::path& f) { WriteBytes(f.string() + "-wal", std::string(5000, 'w')); }, true, {}, {},
         "the write-ahead log has no valid header"},
    };
}

class SqliteStoreDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    // Written by a child that ends without closing the store when the case
    // wants the log left, as a kill leaves it.
    void MakeStore(bool leaveWal) {
        if (!leaveWal) {
            std::string error;
            auto store = SqliteStore::Open(file, &error);
            ASSERT_NE(store, nullptr) << error;
            WriteProgress(*store);
            return;
        }
        WriteProgressAndCrash(file);
        ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    }

    std::size_t AsideCount() const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
                ++count;
        }
        return count;
    }

    Engine::LogCapture log;
    Engine::TempDir dir;
    fs::path file = dir.Path() / "store.sqlite3";
};

TEST_P(SqliteStoreDamageTest, TheGameStartsKeepsWhatReadsAndSetsTheDamageAside) {
    const DamageCase& c = GetParam();
    MakeStore(c.leaveWal);
    c.damage(file);
    std::string error;
    auto store = SqliteStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(AsideCount(), c.movedAside ? 1u : 0u);
    EXPECT_TRUE(log.HasLineContaining(c.logged));
    for (const std::string& key : c.kept) EXPECT_TRUE(store->HasKey(key)) << key << " should have been kept";
    const auto keeps = [&](const char* key) { return std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end(); };
    if (keeps("Level")) {
        EXPECT_EQ(store->GetInt("Level", -1), 7);
    }
    if (keeps("Currency0")) {
        EXPECT_EQ(store->GetInt("Currency0", -1), 340);
    }
    for (const std::string& key : c.dropped) EXPECT_FALSE(store->HasKey(key)) << key;

    // What was kept is in the file now, and the store goes on working.
    store->SetInt("Written", 1);
    store.reset();
    store = SqliteStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("Written"), 1);
    for (const std::string& key : c.kept) EXPECT_TRUE(store->HasKey(key)) << key << " after a reopen";
    EXPECT_EQ(AsideCount(), c.movedAside ? 1u : 0u) << "a sound file is never set aside";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteStoreDamageTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name = info.param.what;
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

// A crash leaves the last commits in the log: that is no damage, and they
// are all there at the next start.
TEST(SqliteStoreWalTest, ALogLeftByACrashIsReadAndNotSetAside) {
    Engine::LogCapture log;
    Engine::TempDir dir;
    const fs::path file = dir.Path() / "store.sqlite3";
    WriteProgressAndCrash(file);
    std::string error;
    auto store = SqliteStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("Level"), 7);
    EXPECT_EQ(store->GetInt(Filler(kFillers - 1), -1), kFillers - 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

}  // namespace
