#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreValue.h"

namespace Engine {

// The changes a store has made in memory but not yet written: those of an
// open group, and those whose write failed. A later change of a key replaces
// the earlier one, so applying them in any order gives the same state.
// Entries written out are kept, by key and with the room of their values,
// for the next changes, and new keys take entries made up front, so the
// writes of play allocate nothing.
class PendingChanges {
public:
    PendingChanges();

    // A key's new value, or nothing when the key is deleted.
    using Changes = std::map<std::string, std::optional<StoreValue>, std::less<>>;

    void Set(std::string_view key, StoreValue value);
    // Set for a string, reusing the room of one pending for the key.
    void SetString(std::string_view key, std::string_view text);
    void Delete(std::string_view key);
    // Every key goes, and with it every change pending before.
    void DeleteAll();

    bool empty() const { return !clearsAll_ && changes_.empty(); }
    // Whether every stored key is deleted before the changes apply.
    bool clearsAll() const { return clearsAll_; }
    const Changes& changes() const { return changes_; }
    // Changes plus the deletion of everything, as one count for logs.
    std::size_t size() const { return changes_.size() + (clearsAll_ ? 1 : 0); }
    void clear();

private:
    // More keys than the game writes in a session (its settings, progress,
    // coins, each level's stars, the skills).
    static constexpr std::size_t kSpares = 64;
    static constexpr std::size_t kMaxWritten = 2 * kSpares;

    std::optional<StoreValue>& Entry(std::string_view key);
    // The written entries, by key, for the next changes.
    void KeepWritten();

    Changes changes_;
    // Entries written before, kept with the room of their values: a key
    // written again takes its own back. A new key takes a spare.
    Changes written_;
    std::vector<Changes::node_type> spare_;
    bool clearsAll_ = false;
};

}  // namespace Engine
