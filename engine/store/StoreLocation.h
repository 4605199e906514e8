#pragma once
#include <filesystem>

namespace Engine {

// Where the player store lives. These only compute paths; SqliteStore::Open
// creates the missing folders, so every failure is reported in one place.
class StoreLocation {
public:
    // $XDG_DATA_HOME/twirl/store.sqlite3, else $HOME/.local/share/twirl/...;
    // empty when neither variable gives an absolute path.
    static std::filesystem::path Default();
    // The same rule with the variables passed in (null when unset).
    static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home);
    // The store inside an explicit data folder (--data-dir DIR).
    static std::filesystem::path InDataDir(const std::filesystem::path& dataDir);
};

}  // namespace Engine
