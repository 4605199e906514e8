/*
 * Copies the whole assets folder into a temporary one at construction; a test can then replace
 * single level files there, old contents and all.
 */
#include "tests/support/AssetsCopy.h"

#include <fstream>

#include "framework/content/AssetsFolder.h"

namespace TwirlTests {

AssetsCopy::AssetsCopy() {
    std::filesystem::copy(Zu::Data::AssetsFolder::Find(), dir_.Path(), std::filesystem::copy_options::recursive);
}

void AssetsCopy::WriteLevel(const std::string& name, const std::string& json) const {
    std::ofstream(dir_.Path() / "levels" / (name + ".json"), std::ios::trunc) << json;
}

}  // namespace TwirlTests
