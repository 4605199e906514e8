#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/StoreValue.h"

namespace Engine {

// The changes a store has made in memory but not yet written: those of an
// open group, and those whose write failed. A later change of a key replaces
// the earlier one, so applying them in any order gives the same state.
class PendingChanges {
public:
    // A key's new value, or nothing when the key is deleted.
    using Changes = std::map<std::string, std::optional<StoreValue>, std::less<>>;

    void Set(std::string_view key, StoreValue value);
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
    Changes changes_;
    bool clearsAll_ = false;
};

}  // namespace Engine
