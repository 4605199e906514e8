#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/content/ContentNode.h"

namespace Zu::Data {

// A parsed content file. Loading reads it from the assets folder; a file
// that is missing, unreadable or not JSON fails with a ContentError. Its
// nodes stay valid while the file lives, moves included.
class ContentFile {
public:
    // Reads AssetsFolder::Path() / relativePath. Errors name the file by
    // that full path.
    static ContentFile Load(const std::filesystem::path& relativePath);
    // Parses text that came from the file named `file`.
    static ContentFile Parse(std::string_view text, std::string file);

    ContentFile(ContentFile&&) noexcept;
    ContentFile& operator=(ContentFile&&) noexcept;
    ~ContentFile();

    const std::string& File() const { return *file; }
    ContentNode Root() const;

private:
    ContentFile(std::unique_ptr<const std::string> file, std::unique_ptr<const nlohmann::json> json);

    // Held on the heap so nodes keep pointing at them when the file moves.
    std::unique_ptr<const std::string> file;
    std::unique_ptr<const nlohmann::json> json;
};

}  // namespace Zu::Data
