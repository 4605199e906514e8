#pragma once
#include <string>
#include <vector>

namespace Engine {

// The languages the player's system asks for, most wanted first, as
// language tags ("de-AT", "tr", "en-US").
class SystemLanguages {
public:
    // On the desktop the locale variables of the environment; in the
    // browser navigator.languages.
    static std::vector<std::string> Preferred();
    // The POSIX order: LANGUAGE (a colon-separated list, which counts only
    // when the locale is set and not "C"), then the first set of LC_ALL,
    // LC_MESSAGES and LANG. "de_DE.UTF-8@euro" reads "de-DE"; "C" and
    // "POSIX" name no language. Null or empty variables are unset.
    static std::vector<std::string> FromLocaleVariables(const char* language, const char* lcAll,
                                                        const char* lcMessages, const char* lang);
};

}  // namespace Engine
