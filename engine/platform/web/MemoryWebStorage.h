#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/web/WebStorage.h"

namespace Engine {

// Entries in memory: the browser's storage in tests. Can be told to refuse
// writes, as a full or disabled localStorage does.
class MemoryWebStorage final : public WebStorage {
public:
    std::vector<Entry> Entries(std::string_view prefix) const override;
    bool Write(std::string_view key, std::string_view text) override;
    bool Remove(std::string_view key) override;

    void SetRefusing(bool refusing) { refusing_ = refusing; }
    // Every write and remove that reached the storage.
    int changes() const { return changes_; }
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    bool refusing_ = false;
    int changes_ = 0;
};

}  // namespace Engine
