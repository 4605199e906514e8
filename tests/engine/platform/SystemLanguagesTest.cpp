/*
 * Checks how the player's languages are read from the locale variables: first through a function
 * that takes the four values as arguments, then through the process's real environment. The second
 * test changes state shared by the whole process, so it saves the variables and puts them back.
 */
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SystemLanguages.h"

namespace Engine {
namespace {

TEST(SystemLanguages, ReadsTheLocaleVariablesInPosixOrder) {
    using Tags = std::vector<std::string>;
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Tags tags;
    };
    // An empty LC_ALL counts as unset and the next variable decides. Encoding and modifier are cut
    // off, so tr_TR.UTF-8@latin becomes tr-TR. The LANGUAGE list goes before the locale's own tag,
    // and its empty items are dropped.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de-DE"}},
        {nullptr, nullptr, nullptr, "tr_TR.UTF-8@latin", {"tr-TR"}},
        {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8", {"ru-RU"}},
        {nullptr, "", "de_DE.UTF-8", "en_GB.UTF-8", {"de-DE"}},
        {"tr:de_AT:en", nullptr, nullptr, "de_DE.UTF-8", {"tr", "de-AT", "en", "de-DE"}},
        // LANGUAGE counts only with a locale that names a language.
        {"tr:de", nullptr, nullptr, "C.UTF-8", {}},
        {"tr:de", nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "POSIX", {}},
        {nullptr, nullptr, nullptr, nullptr, {}},
        {"::ru::", nullptr, nullptr, "en_US", {"ru", "en-US"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(no LANG)");
        EXPECT_EQ(SystemLanguages::FromLocaleVariables(c.language, c.lcAll, c.lcMessages, c.lang), c.tags);
    }
}

// The desktop reads the process's own environment.
TEST(SystemLanguages, TheDesktopAsksTheEnvironment) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved;
    // Values are copied at once, since later setenv and unsetenv calls may invalidate getenv's
    // pointer. A variable that was not set is not saved and so stays unset afterwards.
    for (const char* name : names)
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    // All four go first: an LC_ALL inherited from the machine would otherwise outrank the LANG set
    // below.
    for (const char* name : names) unsetenv(name);
    setenv("LANG", "ru_RU.UTF-8", 1);
    setenv("LANGUAGE", "tr:ru", 1);
    EXPECT_EQ(SystemLanguages::Preferred(), (std::vector<std::string>{"tr", "ru", "ru-RU"}));
    for (const char* name : names) unsetenv(name);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace Engine
