#include "engine/store/StoreLocation.h"

#include <cstdlib>

namespace Engine {

namespace {

constexpr const char* kFileName = "store.sqlite3";

// The XDG rules say relative paths in these variables are invalid and must be
// ignored, which also keeps the store from following the working directory.
bool IsUsable(const char* value) {
    return value != nullptr && std::filesystem::path(value).is_absolute();
}

}  // namespace

std::filesystem::path StoreLocation::Default() {
    return FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path StoreLocation::FromEnvironment(const char* xdgDataHome, const char* home) {
    if (IsUsable(xdgDataHome)) {
        return InDataDir(std::filesystem::path(xdgDataHome) / "twirl");
    }
    if (IsUsable(home)) {
        return InDataDir(std::filesystem::path(home) / ".local" / "share" / "twirl");
    }
    return {};
}

std::filesystem::path StoreLocation::InDataDir(const std::filesystem::path& dataDir) {
    return dataDir / kFileName;
}

}  // namespace Engine
