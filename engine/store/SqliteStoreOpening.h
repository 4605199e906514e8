#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class SqliteStore;

// SqliteStore::Open on a thread of its own, begun at construction: making a
// new store (its folders, the file, the first commits) then overlaps with
// whatever the caller does meanwhile, such as opening the window. The store
// is touched by nothing else until Take() hands it over. The lines the store
// logs while it opens (a damaged file moved aside, ...) are held back and
// written by Take() on the calling thread, where that thread's log sink sees
// them as if the store had opened there.
class SqliteStoreOpening {
public:
    explicit SqliteStoreOpening(std::filesystem::path path);
    // Waits for the thread; a store never taken is closed.
    ~SqliteStoreOpening();
    SqliteStoreOpening(const SqliteStoreOpening&) = delete;
    SqliteStoreOpening& operator=(const SqliteStoreOpening&) = delete;

    // Waits for the opening to end. The store, or null with *error filled as
    // SqliteStore::Open fills it. Call it once.
    std::unique_ptr<SqliteStore> Take(std::string* error);

private:
    void Open();
    void Wait();

    const std::filesystem::path path_;
    std::unique_ptr<SqliteStore> store_;
    std::string error_;
    std::vector<std::string> logged_;
    // Last: it starts once everything it fills exists.
    std::thread thread_;
};

}  // namespace Engine
