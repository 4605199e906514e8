#pragma once
#include "engine/store/MemoryStore.h"
#include "engine/store/PendingChanges.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/StoreLock.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The player store on disk: one SQLite table, every change (or group of
// changes) its own commit. All values are cached in memory at open, so reads
// never touch the disk. Not thread-safe; use it from one thread.
class SqliteStore final : public PlayerStore {
public:
    // Opens or creates the store file, creating missing folders. A file that
    // is damaged or not one of our stores is moved aside (see AsidePath)
    // with its log, the values that still read are carried into a fresh
    // store, and all of it is logged. Returns null and fills *error when the
    // location cannot be used at all, or when another copy of the game has
    // the store open.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path, std::string* error);

    // First free "<file>.corrupt-<stamp>[-N]" name, also free for -wal/-shm.
    static std::filesystem::path AsidePath(const std::filesystem::path& file, std::string_view stamp);

    // The write-ahead log may grow to this before writes wait for a
    // checkpoint to empty it.
    static constexpr long long kWalLimitBytes = 1 << 20;

    // Writes what is still pending; what cannot be written is logged as lost.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    std::string_view ViewString(std::string_view key, std::string_view defaultValue = {}) const override;

    // A failed write is logged and stays pending; the value holds for this
    // session and is written again with the next change and by Flush.
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void BeginGroup() override;
    void EndGroup() override;
    bool Flush() override;

    // Changes made but not yet on disk (tests and diagnostics).
    std::size_t PendingCount() const { return pending_.size(); }

private:
    SqliteStore(sqlite3* db, std::filesystem::path path);

    static std::unique_ptr<SqliteStore> OpenOrReplace(const std::filesystem::path& path, std::string* failure);
    // On failure gives the SQLite result code, which tells whether the file
    // is damaged, a description, and the values that could still be read.
    static std::unique_ptr<SqliteStore> TryOpen(const std::filesystem::path& path, int* rc, std::string* problem,
                                                MemoryStore* salvaged);
    int PrepareStatements(std::string* problem);
    int LoadCache(std::string* problem);
    // Takes the values read from a damaged file, written as one commit.
    void Adopt(const MemoryStore& salvaged);
    // Records a change and, outside a group, writes everything pending.
    void Change();
    // One transaction for everything pending; on failure it all stays.
    bool Commit(std::string* problem);
    bool WriteChanges(std::string* problem);
    // False when the log is at its limit and a checkpoint cannot empty it.
    bool RoomInWal(std::string* problem);
    bool Step(sqlite3_stmt* statement, std::string* problem);

    sqlite3* db_;
    std::filesystem::path path_;
    std::filesystem::path walPath_;
    std::unique_ptr<StoreLock> lock_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    MemoryStore cache_;
    PendingChanges pending_;
    int groupDepth_ = 0;
    // Set after a failed commit, so a long outage logs once, not per retry.
    bool failing_ = false;
};

}  // namespace Engine
