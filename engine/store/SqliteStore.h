#pragma once
#include "engine/store/MemoryStore.h"
#include "engine/store/PlayerStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The player store on disk: one SQLite table, every change its own commit.
// All values are cached in memory at open, so reads never touch the disk.
// Not thread-safe; use it from one thread.
class SqliteStore final : public PlayerStore {
public:
    // Opens or creates the store file, creating missing folders. A file that
    // is corrupt or not one of our stores is moved aside (see AsidePath),
    // logged, and replaced by a fresh store. Returns null and fills *error
    // when the location cannot be used at all.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path, std::string* error);

    // First free "<file>.corrupt-<stamp>[-N]" name, also free for -wal/-shm.
    static std::filesystem::path AsidePath(const std::filesystem::path& file, std::string_view stamp);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    // A failed write is logged; the value still holds for this session.
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    SqliteStore(sqlite3* db, std::filesystem::path path);

    static std::unique_ptr<SqliteStore> OpenOrReplace(const std::filesystem::path& path, std::string* failure);
    // On failure gives the SQLite result code, which tells whether the file
    // is corrupt, and a description.
    static std::unique_ptr<SqliteStore> TryOpen(const std::filesystem::path& path, int* rc, std::string* problem);
    int PrepareStatements(std::string* problem);
    int LoadCache(std::string* problem);
    // Steps a write once; a failure is logged, not returned.
    void Run(sqlite3_stmt* statement);

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    MemoryStore cache_;
};

}  // namespace Engine
