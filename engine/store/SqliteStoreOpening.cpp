/*
 * Runs the store's opening on a worker thread and joins it before the results are read, so the
 * shared members need no mutex.
 */
#include "engine/store/SqliteStoreOpening.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace Engine {

SqliteStoreOpening::SqliteStoreOpening(std::filesystem::path path)
    : path_(std::move(path)), thread_([this] { Open(); }) {}

SqliteStoreOpening::~SqliteStoreOpening() { Wait(); }

void SqliteStoreOpening::Open() {
    // The log sink is the thread's own: this one keeps the lines for Take().
    Log::SetSink([this](std::string_view line) { logged_.emplace_back(line); });
    store_ = SqliteStore::Open(path_, &error_);
}

void SqliteStoreOpening::Wait() {
    // Take() and later the destructor both come here; joining twice would throw, but after the
    // first join the thread is no longer joinable.
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<SqliteStore> SqliteStoreOpening::Take(std::string* error) {
    Wait();
    for (const std::string& line : logged_) Log::Write(line);
    logged_.clear();
    if (!store_ && error) *error = std::exchange(error_, {});
    return std::move(store_);
}

}  // namespace Engine
