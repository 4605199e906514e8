/*
 * Exercises the tables of translated messages and the Text elements that show them. A lookup tries
 * the current language, then English, then gives back the key itself. Format puts arguments into
 * numbered places, and LongestText measures the largest entry over all the languages. A Text keeps
 * its message's key and arguments, so Relocalize can build the string again after the language has
 * changed.
 */
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace Engine::UI {
namespace {

class MessagesTest : public UiFixture {
protected:
    MessagesTest() {
        // "only.en" is left out of the German table, which gives the tests a key that has to fall
        // back on English.
        messages.SetTable("en", {{"play", "PLAY"}, {"level", "LEVEL {0}"}, {"only.en", "Privacy"}});
        messages.SetTable("de", {{"play", "SPIELEN"}, {"level", "LEVEL {0}"}});
    }
    World world;
    // Bound to the world declared above it; members are initialised in order of declaration, so
    // the two must not change places.
    Messages& messages = world.messages();
};

TEST_F(MessagesTest, LooksUpTheCurrentLanguageAndFallsBackOnEnglishOnce) {
    EXPECT_EQ(messages.language(), "en");
    EXPECT_EQ(messages.Get("play"), "PLAY");
    EXPECT_TRUE(messages.SetLanguage("de"));
    EXPECT_EQ(messages.Get("play"), "SPIELEN");
    // In place before the first missing key is looked up, so the count covers both lookups and
    // shows that the second one is silent.
    LogCapture log;
    EXPECT_EQ(messages.Get("only.en"), "Privacy");
    EXPECT_EQ(messages.Get("only.en"), "Privacy");
    EXPECT_EQ(log.CountContaining("\"only.en\""), 1u);
    EXPECT_TRUE(log.HasLine("Text \"only.en\" is missing in language \"de\"; showing the English text"));
    // A key no table has shows as itself, also logged once.
    EXPECT_EQ(messages.Get("nowhere"), "nowhere");
    EXPECT_EQ(messages.Get("nowhere"), "nowhere");
    EXPECT_EQ(log.CountContaining("\"nowhere\""), 1u);
}

TEST_F(MessagesTest, RefusesALanguageWithoutATable) {
    // A refused language must leave the version alone, while an accepted one raises it, so whoever
    // compares versions sees only real changes.
    const auto version = messages.version();
    EXPECT_FALSE(messages.SetLanguage("xx"));
    EXPECT_EQ(messages.language(), "en");
    EXPECT_EQ(messages.version(), version);
    EXPECT_TRUE(messages.SetLanguage("de"));
    EXPECT_GT(messages.version(), version);
    EXPECT_EQ((std::vector<std::string>{"en", "de"}), messages.languages());
}

TEST_F(MessagesTest, FormatPutsTheArgumentsIn) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* shown;
    };
    // Places are filled by number, not by order: with "3" and "1", "{1} of {0}" becomes "1 of 3".
    // A number with no argument, and braces that hold no number, stay as written.
    const Case cases[] = {
        {"LEVEL {0}", {"5"}, "LEVEL 5"},
        {"{0}.LEVEL", {"5"}, "5.LEVEL"},
        {"{1} of {0}", {"3", "1"}, "1 of 3"},
        {"{0} {0}", {"ab"}, "ab ab"},
        {"{1} missing", {"x"}, "{1} missing"},
        {"{x} {} {", {"x"}, "{x} {} {"},
        {"Ünïcödé {0}", {"Ж"}, "Ünïcödé Ж"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        messages.SetTable("en", {{"k", c.pattern}});
        EXPECT_EQ(messages.Format("k", c.args), c.shown);
    }
}

TEST_F(MessagesTest, ATextShowingAMessageFollowsTheLanguage) {
    Canvas& canvas = MakeCanvas();
    auto* text = Element("Label", canvas).gameObject().AddComponent<Text>();
    text->SetMessage("level", {"7"});
    EXPECT_EQ(text->text(), "LEVEL 7");
    // No arguments this time; the key replaces the earlier one, and it is this key that is looked
    // up again below.
    text->SetMessage("play");
    EXPECT_EQ(text->text(), "PLAY");
    messages.SetLanguage("de");
    EXPECT_EQ(text->text(), "PLAY");  // until asked to look again
    text->Relocalize();
    EXPECT_EQ(text->text(), "SPIELEN");
    // A plain string forgets the message.
    text->SetText("12");
    // The language changes once more, so Relocalize would bring back "PLAY" if the key were still
    // kept.
    messages.SetLanguage("en");
    text->Relocalize();
    EXPECT_EQ(text->text(), "12");
    EXPECT_TRUE(text->messageKey().empty());
}

// Room is made in bytes, for whichever language is shown.
TEST_F(MessagesTest, TheLongestTextOfSomeKeysIsTheLongestAnyLanguageHas) {
    messages.SetTable("tr", {{"play", "OYNA"}, {"level", "SEVİYE {0}"}});
    struct Case {
        std::initializer_list<std::string_view> keys;
        std::size_t longest;
    };
    // Lengths count the pattern as stored, its placeholder included: "SEVİYE {0}" is 7 bytes for
    // the word, 1 for the space and 3 for "{0}", which makes 11.
    const Case cases[] = {
        {{"play"}, 7},                      // "SPIELEN"
        {{"level"}, 11},                    // "SEVİYE {0}", its İ two bytes
        {{"play", "level", "only.en"}, 11},
        {{"nowhere.at.all"}, 14},           // shows as its key
        {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longest);
        EXPECT_EQ(messages.LongestText(c.keys), c.longest);
    }
    // Without keys given, all entries of all tables are measured.
    EXPECT_EQ(messages.LongestText(), 11u);
}

// A message's arguments are its own: none is left over from the one before.
TEST_F(MessagesTest, ATextShowsOnlyTheArgumentsOfItsLastMessage) {
    messages.SetTable("en", {{"pair", "{0} and {1}"}});
    Canvas& canvas = MakeCanvas();
    auto* text = Element("Label", canvas).gameObject().AddComponent<Text>();
    text->SetMessage("pair", {"salt", "pepper"});
    EXPECT_EQ(text->text(), "salt and pepper");
    // One argument fewer than before: "{1}" has to show as written, not as the "pepper" of the
    // previous call.
    text->SetMessage("pair", {"bread"});
    EXPECT_EQ(text->text(), "bread and {1}");
    text->SetText("plain");
    text->SetMessage("pair");
    EXPECT_EQ(text->text(), "{0} and {1}");
    // Making room must not bring old arguments back either, so the text is rebuilt after it and
    // has to come out the same.
    text->ReserveMessages({"pair"}, 3, 20);
    text->Relocalize();
    EXPECT_EQ(text->text(), "{0} and {1}");
}

}  // namespace
}  // namespace Engine::UI
