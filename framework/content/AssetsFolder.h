#pragma once
#include <filesystem>

namespace Zu::Data {

// Where the content files are read from.
//
// Unless a folder is set (the game's --assets DIR), it is the first folder
// named "assets" found in the executable's folder or one of its parents, so
// a build anywhere inside the repository finds <repo>/assets; failing that,
// "assets" in the working directory. The search runs once, at the first use.
class AssetsFolder {
public:
    static const std::filesystem::path& Path();
    // An empty path goes back to the search.
    static void SetPath(std::filesystem::path folder);
    // The search itself, from the executable's folder upwards.
    static std::filesystem::path Find();

private:
    static std::filesystem::path& Chosen();
};

}  // namespace Zu::Data
