/*
 * Writes the play order as compact JSON, reads it back and picks the level for a stored index.
 * Reading has two stages: a strict scan that accepts just the writer's own form and builds no JSON
 * tree, then the JSON library for any other text. Both stages check every number before they touch
 * the caller's list, so a failed read leaves it as it was.
 */
#include "framework/scenes/LevelList.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <iterator>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zu::Managers::Scene {

namespace {

// Unsigned values are tested first because the library keeps them as a separate kind that also
// counts as integer. Read as signed, 18446744073709551615 would turn into -1 and pass. A value
// such as 1.0 is a float and is refused.
bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

constexpr std::string_view kOpening = "{\"levels\":[";
constexpr std::string_view kClosing = "]}";

// A 32-bit integer as JSON writes it: an optional '-', then digits without
// a leading zero.
bool IsPlainNumber(std::string_view number) {
    const std::string_view digits = number.substr(number.empty() || number[0] != '-' ? 0 : 1);
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1)) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    std::int32_t value = 0;
    // The digits are known to be good here, so what can still fail is the range: 2147483648 gives
    // an error, and the JSON reader then refuses it too.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size();
}

// Reads text if it is exactly what WriteJson writes (decimal 32-bit numbers,
// no signs but '-', no spaces), reusing the list's room; false, with the
// list unchanged, for anything else, which the JSON reader then judges.
bool ReadWritten(std::string_view text, LevelList* list) {
    // The length test comes first so that the opening and closing cannot overlap; the shortest
    // text that passes is the empty list, 13 characters.
    if (text.size() < kOpening.size() + kClosing.size() || text.substr(0, kOpening.size()) != kOpening ||
        text.substr(text.size() - kClosing.size()) != kClosing)
        return false;
    std::string_view numbers = text.substr(kOpening.size(), text.size() - kOpening.size() - kClosing.size());
    std::size_t count = 0;
    // Running while at equals the size catches a trailing comma: "1," leaves an empty last piece,
    // which is refused. For "0,12" at goes 0, 2, 5 and count ends at 2. Empty brackets skip the
    // loop and give 0.
    for (std::size_t at = 0; at <= numbers.size() && !numbers.empty(); ++count) {
        const std::size_t end = std::min(numbers.find(',', at), numbers.size());
        if (!IsPlainNumber(numbers.substr(at, end - at))) return false;
        at = end + 1;
    }
    list->levels.resize(count);
    std::size_t at = 0;
    for (std::int32_t& level : list->levels) {
        const std::size_t end = std::min(numbers.find(',', at), numbers.size());
        // No error check is needed, as the first loop has proved each piece.
        std::from_chars(numbers.data() + at, numbers.data() + end, level);
        at = end + 1;
    }
    return true;
}

// The remainder in 0 .. count-1, so a hand-edited negative index still picks
// a level.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

int LevelList::LevelFor(int storedLevel, int levelCount) const {
    if (levels.empty()) return Wrapped(storedLevel, levelCount);
    // With levels {2,0,1}, stored index 4 and 3 levels, 4 mod 3 picks entry 0. The second wrap
    // keeps an entry in range when there are now fewer levels: entry 5 of 3 levels gives 2.
    const int entry = levels[static_cast<std::size_t>(Wrapped(storedLevel, static_cast<int>(levels.size())))];
    return Wrapped(entry, levelCount);
}

std::string LevelList::ToJson() const {
    std::string text;
    WriteJson(&text);
    return text;
}

void LevelList::WriteJson(std::string* text) const {
    text->assign(kOpening);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text->push_back(',');
        fmt::format_to(std::back_inserter(*text), "{}", levels[i]);
    }
    text->append(kClosing);
}

bool LevelList::FromJson(std::string_view text, LevelList* list, std::string* problem) {
    if (ReadWritten(text, list)) return true;
    // The false turns exceptions off, so bad text comes back as a discarded value.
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
    // Collected apart from *list, so a bad entry halfway through changes nothing.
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
