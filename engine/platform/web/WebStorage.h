#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Text entries by text key, as the browser's localStorage keeps them: the
// seam between WebStore and the browser, so the store runs in tests too.
class WebStorage {
public:
    using Entry = std::pair<std::string, std::string>;

    virtual ~WebStorage() = default;

    // Every entry whose key starts with prefix (keys in full).
    virtual std::vector<Entry> Entries(std::string_view prefix) const = 0;
    // False when the browser refused: storage full or turned off.
    virtual bool Write(std::string_view key, std::string_view text) = 0;
    virtual bool Remove(std::string_view key) = 0;
};

}  // namespace Engine
