/*
 * Checks the shipped message tables and the errors that reading a bad one raises. The fixture
 * loads the tables anew for each test and keeps English as the yardstick: the other languages must
 * match it key for key and placeholder for placeholder. Further tests pin a few texts word for
 * word, in English and in Turkish. The last test parses small JSON snippets and compares the
 * pointer carried by the ContentError with the spot that is wrong.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "authoring/MessageTableLoader.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace TwirlTests {
namespace {

using Engine::UI::Messages;

// Every "{digits}" in the text.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // For "{12} coins" the brace is at 0 and the first non-digit at 3, so "{12}" goes in. In
        // "{}" and "{a}" the first non-digit follows the brace directly, so neither counts.
        const std::size_t close = text.find_first_not_of("0123456789", open + 1);
        if (close != std::string::npos && close > open + 1 && text[close] == '}')
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

class MessageTablesTest : public ::testing::Test {
protected:
    Messages messages = MessageTableLoader::Load();
    // Refers into messages, which therefore has to be declared first: members are initialised in
    // the order of their declaration.
    const Messages::Table& english = *messages.TableOf("en");
};

TEST_F(MessageTablesTest, ShipsEnglishAndThreeMoreLanguages) {
    EXPECT_EQ(messages.languages(), (std::vector<std::string>{"en", "de", "tr", "ru"}));
    EXPECT_EQ(messages.language(), "en");
}

TEST_F(MessageTablesTest, EveryLanguageHasEveryEnglishKeyWithTheSamePlaceholders) {
    for (const std::string& language : messages.languages()) {
        SCOPED_TRACE(language);
        const Messages::Table& table = *messages.TableOf(language);
        for (const auto& [key, text] : english) {
            SCOPED_TRACE(key);
            const auto found = table.find(key);
            // ASSERT leaves the test here, before an end iterator could be dereferenced below.
            ASSERT_NE(found, table.end());
            EXPECT_FALSE(found->second.empty());
            // Sets are compared, so a translation may move or repeat a placeholder but not drop
            // one or add another.
            EXPECT_EQ(Placeholders(found->second), Placeholders(text));
        }
        // And no key English lacks, which no code would ask for.
        for (const auto& [key, text] : table) EXPECT_EQ(english.count(key), 1u) << key;
    }
}

TEST_F(MessageTablesTest, TheGamesOwnEnglishTextsKeepTheirWords) {
    EXPECT_EQ(messages.Format("menu.levelButton", {"5"}), "5.LEVEL");
    EXPECT_EQ(messages.Format("card.level", {"5"}), "LEVEL 5");
    EXPECT_EQ(messages.Get("skills.noMoney"), "NO MONEY");
}

TEST_F(MessageTablesTest, TurkishKeepsItsDottedAndDotlessI) {
    ASSERT_TRUE(messages.SetLanguage("tr"));
    // Upper-case Turkish: "seviye" is "SEVİYE", "altın" is "ALTIN".
    EXPECT_EQ(messages.Format("card.level", {"5"}), "SEVİYE 5");
    EXPECT_EQ(messages.Get("skills.noMoney"), "YETERSİZ ALTIN");
}

TEST(MessageTableLoader, NamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* failsAt;
    };
    const Case languages[] = {
        {R"({"languages": ["de", "tr"]})", "/languages"},
        {R"({"languages": ["en", "../x"]})", "/languages/1"},
        {R"({"languages": ["en", "DE"]})", "/languages/1"},
        {R"({"languages": ["en", "en"]})", "/languages/1"},
        {R"({"languages": ["en", 3]})", "/languages/1"},
        {R"({"language": ["en"]})", "/language"},
    };
    for (const Case& c : languages) {
        SCOPED_TRACE(c.json);
        const Zu::Data::ContentFile file = Zu::Data::ContentFile::Parse(c.json, "languages.json");
        try {
            MessageTableLoader::ReadLanguages(file.Root());
            // Reached only when nothing was thrown; without it a snippet that is read without
            // complaint would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const Zu::Data::ContentError& e) {
            EXPECT_EQ(e.Pointer(), c.failsAt) << e.what();
        }
    }
    const Zu::Data::ContentFile table =
        Zu::Data::ContentFile::Parse(R"({"card.play": "PLAY", "card.level": 5})", "en.json");
    try {
        MessageTableLoader::ReadTable(table.Root());
        ADD_FAILURE() << "accepted";
    } catch (const Zu::Data::ContentError& e) {
        EXPECT_EQ(e.Pointer(), "/card.level") << e.what();
    }
}

}  // namespace
}  // namespace TwirlTests
