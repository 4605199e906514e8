/*
 * Checks that the changes of a StoreTransaction reach the SQLite file together or not at all, and
 * what becomes of changes that cannot be written. The tests compare two views: reads through the
 * store show what the game sees, while OnDisk shows what is committed. Trouble comes from outside
 * the store: a second connection holding a lock or a snapshot, or a child process killed at a
 * chosen step. Such a child reports over a pipe first, so the parent kills it only once it has got
 * there.
 */
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using Engine::SqliteStore;
using Engine::StoreTransaction;

namespace {

// What another program reading the file finds there now.
std::string OnDisk(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    // A separate connection sees committed data only, so changes in a group that is still open do
    // not show here.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM player_store WHERE key = ?1", -1, &query, nullptr);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so key has to stay valid until
    // the statement is finalized.
    sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
    std::string value = "(none)";
    // SQLite converts an integer column to text here, so a stored 10 reads as "10". The bytes
    // belong to the statement and must be copied before it is finalized.
    if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

// Another program holding the write lock, as a backup tool might.
class WriteLock {
public:
    explicit WriteLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // In write-ahead log mode this blocks other writers but not readers, so the store's
        // commits fail while its file can still be read.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() { Release(); }
    void Release() {
        // Tests may release early and the destructor calls this again; the null handle turns the
        // second call into nothing.
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteStoreGroupTest : public ::testing::Test {
protected:
    // A failed open is recorded without ending the test, so the caller may get null.
    std::unique_ptr<SqliteStore> Open() {
        std::string error;
        auto store = SqliteStore::Open(file, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    Engine::LogCapture log;
    Engine::TempDir dir;
    // Built from dir, so dir has to be declared before it. One test points it at another folder.
    fs::path file = dir.Path() / "store.sqlite3";
};

TEST_F(SqliteStoreGroupTest, AGroupReachesTheFileOnlyWhenItEndsAndThenWhole) {
    auto store = Open();
    // Outside a group a change commits by itself, which makes 9 the committed value that the group
    // must leave alone until it ends.
    store->SetInt("Level", 9);
    {
        StoreTransaction outer(*store);
        store->SetInt("Level", 10);
        {
            StoreTransaction inner(*store);
            store->SetString("LevelList", R"({"levels":[3,4]})");
        }
        EXPECT_EQ(OnDisk(file, "Level"), "9") << "an inner group does not commit";
        EXPECT_EQ(OnDisk(file, "LevelList"), "(none)");
        EXPECT_EQ(store->GetInt("Level"), 10) << "the game reads its own changes at once";
    }
    EXPECT_EQ(OnDisk(file, "Level"), "10");
    EXPECT_EQ(OnDisk(file, "LevelList"), R"({"levels":[3,4]})");
}

struct KillPoint {
    const char* where;
    int point;  // the child stops after this many steps of the group
    // True when the file must hold the new pair (Level 10 and a LevelList), false for the old
    // state (Level 9 and no LevelList).
    bool changed;
};

// The child runs a group of two changes and is killed with SIGKILL after
// some of its steps; the file then holds the old pair or the new pair.
TEST_F(SqliteStoreGroupTest, AKillInsideAGroupLeavesTheOldStateOrTheNewOneNeverAMix) {
    const KillPoint points[] = {
        {"before the group", 0, false},
        {"after its first change", 1, false},
        {"after its second change", 2, false},
        {"after the group ended", 3, true},
    };
    for (const KillPoint& p : points) {
        // Every round starts from an empty folder, so nothing written in one round can pass for
        // the result of the next.
        fs::remove_all(dir.Path() / "run");
        file = dir.Path() / "run" / "store.sqlite3";
        // The temporary store closes at the end of this statement. An SQLite connection must not
        // be carried across fork, and a store still open here would keep the child from opening
        // the file.
        Open()->SetInt("Level", 9);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            std::string error;
            auto store = SqliteStore::Open(file, &error);
            if (!store) _exit(3);
            int step = 0;
            // Counts its own calls and blocks for good at the one numbered p.point. With point 2
            // the calls see step 0, 1 and 2, so the child stops after the second change with the
            // transaction still open; with point 3 it stops after the transaction's destructor has
            // run.
            const auto stopAt = [&] {
                if (step++ != p.point) return;
                const char done = 1;
                if (write(ready[1], &done, 1) != 1) _exit(4);
                for (;;) pause();
            };
            stopAt();
            {
                StoreTransaction transaction(*store);
                store->SetInt("Level", 10);
                stopAt();
                store->SetString("LevelList", R"({"levels":[3,4]})");
                stopAt();
            }
            stopAt();
            _exit(5);
        }
        // With the parent's write end closed, a child that exits early makes the read return 0
        // instead of blocking forever.
        close(ready[1]);
        char done = 0;
        ASSERT_EQ(read(ready[0], &done, 1), 1) << p.where;
        close(ready[0]);
        kill(child, SIGKILL);
        // The child's locks go when the process ends, so the parent waits for that before it opens
        // the file again.
        waitpid(child, nullptr, 0);

        auto store = Open();
        ASSERT_NE(store, nullptr) << p.where;
        EXPECT_EQ(store->GetInt("Level"), p.changed ? 10 : 9) << p.where;
        EXPECT_EQ(store->HasKey("LevelList"), p.changed) << p.where;
    }
}

TEST_F(SqliteStoreGroupTest, AFailedGroupStaysPendingWholeAndIsWrittenByTheRetryTimer) {
    Engine::World world;
    world.SetStore(Open());
    // The world was given a SqliteStore just above, so the downcast holds; PendingCount is called
    // through it.
    auto& store = static_cast<SqliteStore&>(world.store());
    store.SetInt("Level", 4);
    // Locked only after Level 4 is saved, so 4 is what the file holds when the group fails.
    WriteLock other(file);
    {
        StoreTransaction transaction(store);
        store.SetInt("Level", 5);
        store.SetString("LevelList", R"({"levels":[2,3]})");
    }
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_TRUE(log.HasLineContaining("could not save 2 changes"));
    other.Release();
    // Letting go of the lock writes nothing by itself; the pair waits for the timer.
    EXPECT_EQ(OnDisk(file, "Level"), "4");

    // Goes 0.1 seconds past the retry interval, in steps of a sixtieth of a second, so that the
    // retry falls due within the run.
    world.RunFor(Engine::World::kStoreRetrySeconds + 0.1, 1.0f / 60.0f);
    EXPECT_EQ(store.PendingCount(), 0u) << "the timer wrote them";
    EXPECT_EQ(OnDisk(file, "Level"), "5");
    EXPECT_EQ(OnDisk(file, "LevelList"), R"({"levels":[2,3]})");
}

TEST_F(SqliteStoreGroupTest, PendingChangesAreWrittenAtQuitAndLoggedAsLostWhenTheyCannotBe) {
    {
        Engine::World world;
        world.SetStore(Open());
        WriteLock other(file);
        world.store().SetInt("Level", 5);
        other.Release();
        world.Quit();
        EXPECT_EQ(OnDisk(file, "Level"), "5") << "quitting writes what is pending";
    }
    {
        auto store = Open();
        WriteLock other(file);
        store->SetInt("Level", 6);
        // The lock is still held while the store is destroyed, so its last attempt to write 6
        // fails. That is why the file still holds the 5 from the first block at the end.
        store.reset();
        EXPECT_TRUE(log.HasLineContaining("could not be saved to"));
        EXPECT_TRUE(log.HasLineContaining("are lost"));
    }
    EXPECT_EQ(Open()->GetInt("Level"), 5);
}

// A reader that never lets go keeps every checkpoint from emptying the log;
// the log stops at its limit and the changes wait in memory.
TEST_F(SqliteStoreGroupTest, TheWriteAheadLogStaysBoundedWhileACheckpointCannotRun) {
    auto store = Open();
    store->SetInt("Seed", 1);
    sqlite3* reader = nullptr;
    sqlite3_open(file.c_str(), &reader);
    // BEGIN alone takes no snapshot; the SELECT does, and the open transaction then holds it until
    // the COMMIT below.
    sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM player_store;", nullptr, nullptr, nullptr);
    const std::string padding(2000, 'p');
    for (int i = 0; i < 800; ++i) store->SetString("Key" + std::to_string(i), padding);
    const fs::path wal = file.string() + "-wal";
    // A frame is a 4096-byte page plus a 24-byte header, so the log may pass its limit by four
    // frames, 16480 bytes, for the commit that reaches it.
    EXPECT_LE(fs::file_size(wal), static_cast<std::uintmax_t>(SqliteStore::kWalLimitBytes + 4 * (4096 + 24)));
    EXPECT_GT(store->PendingCount(), 0u);
    EXPECT_TRUE(log.HasLineContaining("write-ahead log has reached"));

    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_TRUE(store->Flush());
    store.reset();
    store = Open();
    // Key799 was written last, after the log had filled, and Key0 first, so both ends of the run
    // are checked.
    EXPECT_EQ(store->GetString("Key799"), padding);
    EXPECT_EQ(store->GetString("Key0"), padding);
}

TEST_F(SqliteStoreGroupTest, ASecondCopyOnTheSameFileIsToldTheGameIsRunning) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        std::string error;
        auto store = SqliteStore::Open(file, &error);
        // Sends the outcome of the open as well, so the parent can tell a child that holds the
        // store from one that failed to open it.
        const char done = store ? 1 : 0;
        if (write(ready[1], &done, 1) != 1) _exit(4);
        for (;;) pause();
    }
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    ASSERT_EQ(done, 1);
    std::string error;
    EXPECT_EQ(SqliteStore::Open(file, &error), nullptr);
    EXPECT_NE(error.find("Twirl is already running"), std::string::npos) << error;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_NE(Open(), nullptr) << "the lock goes with the process that held it";
}

}  // namespace
