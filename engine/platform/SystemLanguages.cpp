/*
 * Collects the wanted languages from the browser's list or the locale variables. Both go through
 * AddList, which splits a list and has TagOf turn each entry into a tag, so order is kept and
 * entries that name no language drop out.
 */
#include "engine/platform/SystemLanguages.h"

#include <cstdlib>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

namespace {

bool IsSet(const char* value) { return value && *value; }

// "de_DE.UTF-8@euro" -> "de-DE"; empty for "C" and "POSIX".
std::string TagOf(std::string_view locale) {
    // Without a '.' or '@' the search gives npos, and substr keeps the whole string.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string tag(locale);
    for (char& c : tag)
        if (c == '_') c = '-';
    return tag;
}

// Empty entries are skipped and duplicates kept: "de_AT::C:en" with ':' adds "de-AT" and "en".
void AddList(std::string_view list, char separator, std::vector<std::string>& out) {
    while (!list.empty()) {
        const std::size_t end = list.find(separator);
        std::string tag = TagOf(list.substr(0, end));
        if (!tag.empty()) out.push_back(std::move(tag));
        // After the last entry end is npos, and end + 1 would wrap to 0, removing nothing and
        // looping forever.
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
}

#ifdef __EMSCRIPTEN__
// navigator.languages joined by commas (just navigator.language where the
// list is missing), in memory from malloc; null when it cannot be read.
EM_JS(char*, twirl_browser_languages, (), {
    try {
        const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
        const joined = list.join(",");
        const size = lengthBytesUTF8(joined) + 1;
        const out = _malloc(size);
        stringToUTF8(joined, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});
#endif

}  // namespace

std::vector<std::string> SystemLanguages::FromLocaleVariables(const char* language, const char* lcAll,
                                                              const char* lcMessages, const char* lang) {
    // The first variable set decides, even if it names no language: LC_ALL=C hides LANG=de_DE and
    // the result is empty.
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : IsSet(lang) ? lang : nullptr;
    std::vector<std::string> tags;
    const bool localeNamesALanguage = locale && !TagOf(locale).empty();
    // LANGUAGE "tr:en" with LANG "de_DE.UTF-8" gives "tr", "en", "de-DE".
    if (IsSet(language) && localeNamesALanguage) AddList(language, ':', tags);
    if (localeNamesALanguage) tags.push_back(TagOf(locale));
    return tags;
}

std::vector<std::string> SystemLanguages::Preferred() {
#ifdef __EMSCRIPTEN__
    std::vector<std::string> tags;
    if (char* joined = twirl_browser_languages()) {
        AddList(joined, ',', tags);
        std::free(joined);
    }
    return tags;
#else
    return FromLocaleVariables(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
#endif
}

}  // namespace Engine
