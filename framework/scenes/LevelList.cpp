#include "framework/scenes/LevelList.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Zu::Managers::Scene {

namespace {

bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// The remainder in 0 .. count-1, so a hand-edited negative index still picks
// a level.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

int LevelList::LevelFor(int storedLevel, int levelCount) const {
    if (levels.empty()) return Wrapped(storedLevel, levelCount);
    const int entry = levels[static_cast<std::size_t>(Wrapped(storedLevel, static_cast<int>(levels.size())))];
    return Wrapped(entry, levelCount);
}

std::string LevelList::ToJson() const {
    // An empty vector would dump as null, not as an empty array.
    nlohmann::json list = nlohmann::json::array();
    for (const std::int32_t level : levels) list.push_back(level);
    return nlohmann::json{{"levels", list}}.dump();
}

bool LevelList::FromJson(std::string_view text, LevelList* list, std::string* problem) {
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (stored.is_discarded()) {
        *problem = "not JSON";
        return false;
    }
    if (!stored.is_object()) {
        *problem = "not a JSON object";
        return false;
    }
    const auto found = stored.find("levels");
    if (found == stored.end()) {
        list->levels.clear();
        return true;
    }
    if (!found->is_array()) {
        *problem = "\"levels\" is not an array";
        return false;
    }
    std::vector<std::int32_t> levels;
    for (const nlohmann::json& level : *found) {
        if (!IsInt32(level)) {
            *problem = "a level is not a 32-bit integer";
            return false;
        }
        levels.push_back(level.get<std::int32_t>());
    }
    list->levels = std::move(levels);
    return true;
}

}  // namespace Zu::Managers::Scene
