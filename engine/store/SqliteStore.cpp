#include "engine/store/SqliteStore.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// "Twir" in ASCII; marks a database file as one of our stores. The schema
// below writes the same number.
constexpr int kApplicationId = 1417111922;

constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE player_store ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    "  value);"
    "PRAGMA application_id = 1417111922;"
    "COMMIT;";

// Codes of the type column.
enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };

// Another running copy of the game may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 100;

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
    return text ? std::string(text, size) : std::string();
}

// The view outlives the binding: Run clears bindings before a setter returns.
// An empty view may have a null data(), which SQLite would store as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

int Exec(sqlite3* db, const char* sql, std::string* message) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        *message = sqlite3_errmsg(db);
    }
    return rc;
}

// Runs a constant query and gives the first column of its first row.
int QueryText(sqlite3* db, const char* sql, std::string* result, std::string* message) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        *result = rc == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc != SQLITE_OK) {
        *message = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return rc;
}

int VerifyIntact(sqlite3* db, std::string* message) {
    std::string result;
    const int rc = QueryText(db, "PRAGMA quick_check", &result, message);
    if (rc != SQLITE_OK || result == "ok") {
        return rc;
    }
    *message = "integrity check failed: " + result;
    return SQLITE_CORRUPT;
}

// A file is ours when it carries our id and table. A file without any schema
// is new; anything else is treated like a corrupt file.
int ReadSchema(sqlite3* db, bool* fresh, std::string* message) {
    std::string applicationId;
    std::string objects;
    std::string columns;
    int rc = QueryText(db, "PRAGMA application_id", &applicationId, message);
    if (rc == SQLITE_OK) {
        rc = QueryText(db, "SELECT count(*) FROM sqlite_master", &objects, message);
    }
    if (rc == SQLITE_OK) {
        rc = QueryText(db,
                       "SELECT count(*) FROM pragma_table_info('player_store')"
                       " WHERE name IN ('key', 'type', 'value')",
                       &columns, message);
    }
    if (rc != SQLITE_OK) {
        return rc;
    }
    *fresh = applicationId == "0" && objects == "0";
    if (*fresh || (applicationId == std::to_string(kApplicationId) && columns == "3")) {
        return SQLITE_OK;
    }
    *message = "it is not a Twirl store";
    return SQLITE_NOTADB;
}

// WAL with synchronous=NORMAL: a commit is in the WAL file before the call
// returns, so a crash or kill -9 of the game loses nothing; only a power cut
// may drop the last commits. FULL would add an fsync per write for that case.
int UseWal(sqlite3* db, std::string* message) {
    std::string mode;
    const int rc = QueryText(db, "PRAGMA journal_mode=WAL", &mode, message);
    if (rc != SQLITE_OK) {
        return rc;
    }
    if (mode != "wal") {
        *message = "cannot switch the journal to WAL (it stays '" + mode + "')";
        return SQLITE_CANTOPEN;
    }
    return Exec(db, "PRAGMA synchronous=NORMAL", message);
}

// Checks the file before anything is written to it, so a foreign or damaged
// file is moved aside exactly as we found it.
int PrepareFile(sqlite3* db, std::string* message) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        *message = "the file is read-only";
        return SQLITE_READONLY;
    }
    bool fresh = false;
    int rc = VerifyIntact(db, message);
    if (rc == SQLITE_OK) {
        rc = ReadSchema(db, &fresh, message);
    }
    if (rc == SQLITE_OK) {
        rc = UseWal(db, message);
    }
    if (rc == SQLITE_OK && fresh) {
        rc = Exec(db, kCreateSchema, message);
    }
    return rc;
}

bool ReadRow(sqlite3_stmt* row, const std::string& key, MemoryStore* cache) {
    // The storage class must be read before any conversion of the column.
    const int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
    case kInt: {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (storage != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
            return false;
        }
        cache->SetInt(key, static_cast<int>(value));
        return true;
    }
    case kFloat:
        // SQLite stores a NaN as NULL.
        if (storage == SQLITE_NULL) {
            cache->SetFloat(key, std::numeric_limits<float>::quiet_NaN());
            return true;
        }
        if (storage != SQLITE_FLOAT) {
            return false;
        }
        cache->SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
        return true;
    case kString:
        if (storage != SQLITE_TEXT) {
            return false;
        }
        cache->SetString(key, ColumnText(row, 2));
        return true;
    default:
        return false;
    }
}

int ReadRows(sqlite3* db, sqlite3_stmt* rows, MemoryStore* cache, std::string* problem) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const std::string key = ColumnText(rows, 0);
        if (!ReadRow(rows, key, cache)) {
            *problem = fmt::format("the stored value of '{}' is damaged", key);
            return SQLITE_CORRUPT;
        }
    }
    if (rc != SQLITE_DONE) {
        *problem = sqlite3_errmsg(db);
        return rc;
    }
    return SQLITE_OK;
}

bool CreateFolder(const fs::path& folder, std::string* failure) {
    if (folder.empty()) {
        return true;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        *failure = fmt::format("cannot create the folder {}: {}", folder.string(), ec.message());
    }
    return !ec;
}

bool MoveAside(const fs::path& file, const fs::path& aside, std::string* failure) {
    // The main file goes last: a WAL left beside a fresh database could be
    // replayed into it.
    for (std::string_view suffix : {"-wal", "-shm", ""}) {
        const fs::path from = WithSuffix(file, suffix);
        if (!Exists(from)) {
            continue;
        }
        std::error_code ec;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) {
            *failure = fmt::format("cannot move the damaged store {} aside: {}", from.string(), ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& path, std::string* error) {
    std::string failure;
    std::unique_ptr<SqliteStore> store;
    if (path.empty()) {
        failure = "no file path given for the player store";
    } else if (CreateFolder(path.parent_path(), &failure)) {
        store = OpenOrReplace(path, &failure);
    }
    if (!store && error) {
        *error = failure;
    }
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenOrReplace(const fs::path& path, std::string* failure) {
    int rc = SQLITE_OK;
    std::string problem;
    std::unique_ptr<SqliteStore> store = TryOpen(path, &rc, &problem);
    if (!store && IsCorruption(rc)) {
        const fs::path aside = AsidePath(path, TimeStamp());
        if (!MoveAside(path, aside, failure)) {
            return nullptr;
        }
        Log::Write(fmt::format("store: {} could not be used ({}); moved it to {} and started a fresh store",
                               path.string(), problem, aside.string()));
        store = TryOpen(path, &rc, &problem);
    }
    if (!store) {
        *failure = fmt::format("cannot open the player store {}: {}", path.string(), problem);
    }
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::TryOpen(const fs::path& path, int* rc, std::string* problem) {
    sqlite3* raw = nullptr;
    *rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw, &sqlite3_close);
    if (*rc != SQLITE_OK) {
        *problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(*rc);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Closing a connection checkpoints and deletes the WAL file. Until the
    // file has proved to be ours, that must not happen: a damaged store goes
    // aside with its WAL exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    *rc = PrepareFile(raw, problem);
    if (*rc != SQLITE_OK) {
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(db.release(), path));
    *rc = store->PrepareStatements(problem);
    if (*rc == SQLITE_OK) {
        *rc = store->LoadCache(problem);
    }
    if (*rc != SQLITE_OK) {
        return nullptr;
    }
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

fs::path SqliteStore::AsidePath(const fs::path& file, std::string_view stamp) {
    const fs::path base = WithSuffix(file, fmt::format(".corrupt-{}", stamp));
    fs::path candidate = base;
    for (int n = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")) ||
                    Exists(WithSuffix(candidate, "-shm"));
         ++n) {
        candidate = WithSuffix(base, fmt::format("-{}", n));
    }
    return candidate;
}

SqliteStore::SqliteStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close(db_);
}

int SqliteStore::PrepareStatements(std::string* problem) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO player_store (key, type, value) VALUES (?1, ?2, ?3)"},
        {&delete_, "DELETE FROM player_store WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM player_store"},
    };
    for (const auto& [statement, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) {
            *problem = sqlite3_errmsg(db_);
            return rc;
        }
    }
    return SQLITE_OK;
}

int SqliteStore::LoadCache(std::string* problem) {
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM player_store", -1, &rows, nullptr);
    if (rc == SQLITE_OK) {
        rc = ReadRows(db_, rows, &cache_, problem);
    } else {
        *problem = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(rows);
    return rc;
}

void SqliteStore::Run(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Write(fmt::format("store: could not save a change to {}: {}", path_.string(), sqlite3_errmsg(db_)));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

void SqliteStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, kInt);
    sqlite3_bind_int(upsert_, 3, value);
    Run(upsert_);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, kFloat);
    sqlite3_bind_double(upsert_, 3, value);
    Run(upsert_);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, kString);
    BindText(upsert_, 3, value);
    Run(upsert_);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

void SqliteStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    BindText(delete_, 1, key);
    Run(delete_);
}

void SqliteStore::DeleteAll() {
    cache_.DeleteAll();
    Run(deleteAll_);
}

}  // namespace Engine
