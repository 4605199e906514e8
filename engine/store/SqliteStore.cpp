#include "engine/store/SqliteStore.h"

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/store/WalFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <limits>
#include <system_error>
#include <type_traits>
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

// A program reading the file (a backup tool) may hold a lock for a moment.
constexpr int kBusyTimeoutMs = 100;

// A checkpoint every 128 pages keeps the log well under its limit while
// checkpoints can run; the size limit trims it back after one that grew.
constexpr const char* kWalSettings = "PRAGMA wal_autocheckpoint=128; PRAGMA journal_size_limit=1048576;";

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Failures of the surroundings (permissions, locks, I/O, memory) say nothing
// about the file; every other failure to read it means the file is damaged
// or not ours ("file is not a database", "unsupported file format", ...).
bool IsDamage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return false;
        default:
            return true;
    }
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

// The view outlives the binding: Step clears bindings before a write ends.
// An empty view may have a null data(), which SQLite would store as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, const StoreValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                sqlite3_bind_int(statement, 2, kInt);
                sqlite3_bind_int(statement, 3, v);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_int(statement, 2, kFloat);
                sqlite3_bind_double(statement, 3, v);
            } else {
                sqlite3_bind_int(statement, 2, kString);
                BindText(statement, 3, v);
            }
        },
        value);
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

// The full check: unlike the quick one it also compares the keys' index with
// the table, so a damaged index cannot hide rows from the game.
int VerifyIntact(sqlite3* db, std::string* message) {
    std::string result;
    const int rc = QueryText(db, "PRAGMA integrity_check(1)", &result, message);
    if (rc != SQLITE_OK || result == "ok") {
        return rc;
    }
    *message = "integrity check failed: " + result;
    return SQLITE_CORRUPT;
}

// A file is ours when it carries our id and table. A file without any schema
// is new; anything else is treated like a damaged file.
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
    if (rc == SQLITE_OK) {
        rc = Exec(db, kWalSettings, message);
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

// Reads every row that decodes into the cache; a row that does not is logged
// and left out. Stops at the first error of the file itself.
int ReadRows(sqlite3* db, sqlite3_stmt* rows, const fs::path& path, MemoryStore* cache, std::string* problem) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const std::string key = ColumnText(rows, 0);
        if (!ReadRow(rows, key, cache)) {
            Log::Write(fmt::format("store: the stored value of \"{}\" in {} is damaged; dropped it", Printable(key),
                                   path.string()));
        }
    }
    if (rc != SQLITE_DONE) {
        *problem = sqlite3_errmsg(db);
        return rc;
    }
    return SQLITE_OK;
}

// The rows of a damaged file that can still be read, found through the table
// itself rather than through its index, which may be what is damaged.
void Salvage(sqlite3* db, const fs::path& path, MemoryStore* salvaged) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM player_store NOT INDEXED", -1, &rows, nullptr) ==
        SQLITE_OK) {
        std::string ignored;
        ReadRows(db, rows, path, salvaged, &ignored);
    }
    sqlite3_finalize(rows);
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

long long FileSize(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<long long>(size);
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& path, std::string* error) {
    std::string failure;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<StoreLock> lock;
    if (path.empty()) {
        failure = "no file path given for the player store";
    } else if (CreateFolder(path.parent_path(), &failure) && (lock = StoreLock::Acquire(path, &failure))) {
        store = OpenOrReplace(path, &failure);
    }
    if (store) {
        store->lock_ = std::move(lock);
    } else if (error) {
        *error = failure;
    }
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenOrReplace(const fs::path& path, std::string* failure) {
    int rc = SQLITE_OK;
    std::string problem;
    MemoryStore salvaged;
    std::unique_ptr<SqliteStore> store = TryOpen(path, &rc, &problem, &salvaged);
    if (!store && IsDamage(rc)) {
        const fs::path aside = AsidePath(path, TimeStamp());
        if (!MoveAside(path, aside, failure)) {
            return nullptr;
        }
        const std::string damage = problem;
        MemoryStore none;
        store = TryOpen(path, &rc, &problem, &none);
        if (store) {
            store->Adopt(salvaged);
            Log::Write(fmt::format("store: {} could not be used ({}); moved it to {}, kept the {} values that still "
                                   "read and started a fresh store",
                                   path.string(), damage, aside.string(), salvaged.values().size()));
        }
    }
    if (!store) {
        *failure = fmt::format("cannot open the player store {}: {}", path.string(), problem);
    }
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::TryOpen(const fs::path& path, int* rc, std::string* problem,
                                                  MemoryStore* salvaged) {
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
    *rc = WalFile::IsDamaged(WithSuffix(path, "-wal"), problem) ? SQLITE_CORRUPT : PrepareFile(raw, problem);
    std::unique_ptr<SqliteStore> store;
    if (*rc == SQLITE_OK) {
        store.reset(new SqliteStore(db.release(), path));
        *rc = store->PrepareStatements(problem);
    }
    if (*rc == SQLITE_OK) {
        *rc = store->LoadCache(problem);
    }
    if (*rc != SQLITE_OK) {
        if (IsDamage(*rc)) Salvage(store ? store->db_ : raw, path, salvaged);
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

SqliteStore::SqliteStore(sqlite3* db, fs::path path)
    : db_(db), path_(std::move(path)), walPath_(WithSuffix(path_, "-wal")) {}

SqliteStore::~SqliteStore() {
    std::string problem;
    if (!pending_.empty() && !Commit(&problem)) {
        Log::Write(fmt::format("store: {} changes could not be saved to {} before it closed and are lost ({})",
                               pending_.size(), path_.string(), problem));
    }
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    sqlite3_close(db_);
}

int SqliteStore::PrepareStatements(std::string* problem) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO player_store (key, type, value) VALUES (?1, ?2, ?3)"},
        {&delete_, "DELETE FROM player_store WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM player_store"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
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
        rc = ReadRows(db_, rows, path_, &cache_, problem);
    } else {
        *problem = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(rows);
    return rc;
}

void SqliteStore::Adopt(const MemoryStore& salvaged) {
    BeginGroup();
    for (const auto& [key, value] : salvaged.values()) {
        cache_.Set(key, value);
        pending_.Set(key, value);
    }
    EndGroup();
}

void SqliteStore::Change() {
    if (groupDepth_ == 0) Flush();
}

bool SqliteStore::Flush() {
    if (pending_.empty()) return true;
    const std::size_t count = pending_.size();
    std::string problem;
    if (Commit(&problem)) {
        if (failing_) Log::Write(fmt::format("store: saved the {} pending changes to {}", count, path_.string()));
        failing_ = false;
        return true;
    }
    if (!failing_)
        Log::Write(fmt::format("store: could not save {} changes to {} ({}); they are kept and written again later",
                               count, path_.string(), problem));
    failing_ = true;
    return false;
}

bool SqliteStore::Commit(std::string* problem) {
    if (!RoomInWal(problem)) return false;
    // Prepared once, like the writes: a commit in play allocates nothing.
    if (!Step(begin_, problem)) return false;
    if (WriteChanges(problem) && Step(commit_, problem)) {
        pending_.clear();
        return true;
    }
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqliteStore::WriteChanges(std::string* problem) {
    if (pending_.clearsAll() && !Step(deleteAll_, problem)) return false;
    for (const auto& [key, value] : pending_.changes()) {
        sqlite3_stmt* statement = value ? upsert_ : delete_;
        BindText(statement, 1, key);
        if (value) BindValue(statement, *value);
        if (!Step(statement, problem)) return false;
    }
    return true;
}

// A passive checkpoint never waits: it copies what no reader still needs.
// While everything in the log has been copied, the next commit starts the
// log over from its beginning; otherwise it would only grow.
bool SqliteStore::RoomInWal(std::string* problem) {
    const long long size = FileSize(walPath_);
    if (size < kWalLimitBytes) return true;
    int frames = 0;
    int copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    if (rc == SQLITE_OK && frames == copied) return true;
    *problem = fmt::format("the write-ahead log has reached {} bytes and a checkpoint cannot empty it ({})", size,
                           rc == SQLITE_OK ? "another program is still reading it" : sqlite3_errmsg(db_));
    return false;
}

bool SqliteStore::Step(sqlite3_stmt* statement, std::string* problem) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    *problem = sqlite3_errmsg(db_);
    return false;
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
    pending_.Set(key, value);
    Change();
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    pending_.Set(key, value);
    Change();
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    pending_.SetString(key, value);
    Change();
}

std::string_view SqliteStore::ViewString(std::string_view key, std::string_view defaultValue) const {
    return cache_.ViewString(key, defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

void SqliteStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    pending_.Delete(key);
    Change();
}

void SqliteStore::DeleteAll() {
    cache_.DeleteAll();
    pending_.DeleteAll();
    Change();
}

void SqliteStore::BeginGroup() { ++groupDepth_; }

void SqliteStore::EndGroup() {
    if (groupDepth_ > 0 && --groupDepth_ == 0) Flush();
}

}  // namespace Engine
