#pragma once
#include "engine/platform/web/WebStorage.h"

namespace Engine {

// The page's localStorage. Text crosses as UTF-8 with explicit lengths, so
// a value may hold any character, NUL included; every call is guarded, as
// a browser may turn storage off (private modes) or run out of room.
class LocalStorage final : public WebStorage {
public:
    std::vector<Entry> Entries(std::string_view prefix) const override;
    bool Write(std::string_view key, std::string_view text) override;
    bool Remove(std::string_view key) override;
};

}  // namespace Engine
