#include "framework/content/ContentFile.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"

namespace Zu::Data {

namespace {

// The parser's text without its "[json.exception....] " tag.
std::string Reason(std::string_view what) {
    const std::size_t tag = what.starts_with("[json.exception.") ? what.find("] ") : std::string_view::npos;
    return std::string(tag == std::string_view::npos ? what : what.substr(tag + 2));
}

// "at line 3, column 5 (<the parser's description>)" for a parse error at
// byte (1-based, as the parser counts; its own column is off after a line
// break, so both are counted here).
std::string WhereAndWhy(std::string_view text, const nlohmann::json::parse_error& error) {
    const std::size_t end = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
    const std::string_view before = text.substr(0, end);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? end + 1 : end - lineStart;
    // The parser's own text repeats the position first; keep what follows.
    std::string why = error.what();
    const std::size_t position = why.find("column ");
    const std::size_t reason = position == std::string::npos ? std::string::npos : why.find(": ", position);
    if (reason != std::string::npos) why = why.substr(reason + 2);
    return "at line " + std::to_string(line) + ", column " + std::to_string(column) + " (" + Reason(why) + ")";
}

}  // namespace

ContentFile::ContentFile(std::unique_ptr<const std::string> file, std::unique_ptr<const nlohmann::json> json)
    : file(std::move(file)), json(std::move(json)) {}

ContentFile::ContentFile(ContentFile&&) noexcept = default;
ContentFile& ContentFile::operator=(ContentFile&&) noexcept = default;
ContentFile::~ContentFile() = default;

ContentFile ContentFile::Load(const std::filesystem::path& relativePath) {
    const std::filesystem::path path = (AssetsFolder::Path() / relativePath).lexically_normal();
    std::string text;
    std::string problem;
    if (!Engine::FileSystem::ReadText(path, &text, &problem))
        throw ContentError(path.generic_string(), "", "expected a readable file (" + problem + ")");
    return Parse(text, path.generic_string());
}

ContentFile ContentFile::Parse(std::string_view text, std::string file) {
    try {
        auto json = std::make_unique<const nlohmann::json>(nlohmann::json::parse(text));
        return ContentFile(std::make_unique<const std::string>(std::move(file)), std::move(json));
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(std::move(file), "", "expected valid JSON " + WhereAndWhy(text, error));
    } catch (const nlohmann::json::exception& error) {
        // A number beyond a double's range and the parser's other kinds of
        // failure carry no position.
        throw ContentError(std::move(file), "", "expected valid JSON (" + Reason(error.what()) + ")");
    }
}

ContentNode ContentFile::Root() const { return ContentNode(*json, *file, ""); }

}  // namespace Zu::Data
