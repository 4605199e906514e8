/*
 * Turns small JSON texts into a struct through the content reader and checks either the values or
 * the exact error text. Most tests take a valid text, swap one member's value, parse it under a
 * fixed file name and catch the error as a string. The table of broken inputs pins the wording,
 * the pointer to the faulty member and the order in which checks happen. The later tests read real
 * files from a temporary folder; the assets path they change is shared by the whole program, so it
 * is put back afterwards.
 */
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"
#include "tests/support/TempDir.h"

namespace {

using Zu::Data::ContentError;
using Zu::Data::ContentFile;
using Zu::Data::ContentNode;

enum class Kind { Box, Balloon, Plate };

// The order of the entries is also the order in which the error message lists the accepted names.
// Matching is case sensitive: \"box\" is refused.
constexpr std::array<std::pair<std::string_view, Kind>, 3> kKinds{{
    {"Box", Kind::Box},
    {"Balloon", Kind::Balloon},
    {"Plate", Kind::Plate},
}};

struct Sample {
    int moveCount = 0;
    int colorCount = 0;
    float nodeDistance = 0.0f;
    bool tutorial = false;
    std::string name;
    // Differs from the Balloon in the valid text, so a kind that was not read would show.
    Kind kind = Kind::Box;
    std::vector<int> targets;
};

// Reads a small level-like file with every kind of access a loader uses.
Sample Read(const ContentNode& root) {
    // Checked before any member is read, so a misspelt member is reported in preference to the
    // ones that are missing. The message repeats this list in the same order.
    root.ExpectOnlyMembers({"MoveCount", "ColorCount", "NodeDistance", "Tutorial", "Name", "Kind", "TaskInfos"});
    Sample s;
    // Both bounds are allowed: 1 and 99 pass, 0 and 100 fail. As the first member read, it is also
    // the one reported when several are missing.
    s.moveCount = root.Int("MoveCount", 1, 99);
    s.colorCount = root.Int("ColorCount");
    s.nodeDistance = root.Float("NodeDistance");
    s.tutorial = root.Bool("Tutorial");
    s.name = root.String("Name");
    s.kind = root.Enum("Kind", kKinds);
    const ContentNode tasks = root.Array("TaskInfos");
    // AsObject makes a plain number in the list fail as \"/TaskInfos/1: expected an object\"
    // instead of as a missing TargetCount.
    for (std::size_t i = 0; i < tasks.Size(); ++i) s.targets.push_back(tasks.At(i).AsObject().Int("TargetCount"));
    return s;
}

// Only a label for the error messages: Parse works on the text it is given.
constexpr const char* kFile = "assets/levels/level_3.json";

// A valid file with one member's text replaced.
std::string With(std::string_view member, std::string_view value) {
    // The value is inserted as raw JSON, so a caller who wants a string has to include the quotes.
    // The member must be present in this text, written with one space after the colon.
    std::string text =
        R"({"MoveCount": 20, "ColorCount": 4, "NodeDistance": 2.55, "Tutorial": false, "Name": "Three", )"
        R"("Kind": "Balloon", "TaskInfos": [{"TargetCount": 3}, {"TargetCount": 12}]})";
    const std::string key = fmt::format("\"{}\": ", member);
    const std::size_t start = text.find(key) + key.size();
    std::size_t end = start;
    int depth = 0;
    // Finds the comma or brace that ends the old value, ignoring those inside brackets. For
    // TaskInfos the depth goes to 1 at '[' and 2 at '{', the commas in between are passed over,
    // and ']' brings it back to 0 before the final brace stops the loop. Quotes are not tracked,
    // so the strings in the text above must not contain commas or brackets.
    while (depth > 0 || (text[end] != ',' && text[end] != '}')) {
        if (text[end] == '[' || text[end] == '{') ++depth;
        if (text[end] == ']' || text[end] == '}') --depth;
        ++end;
    }
    std::string replaced = text.substr(0, start);
    replaced.append(value);
    // Copies from the stopping character onwards, so the comma or closing brace is kept.
    replaced.append(text, end);
    return replaced;
}

// Returns the text of the content error, or a phrase that matches no expected message if reading
// succeeds. Any other exception passes through and fails the test.
std::string FailureOf(const std::string& text) {
    try {
        // The temporary file lives until the end of the full expression, so the root node stays
        // usable throughout Read.
        Read(ContentFile::Parse(text, kFile).Root());
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ContentFile, ReadsEveryKindOfValue) {
    // Replaces the name with the same name, which yields the valid text unchanged.
    const Sample s = Read(ContentFile::Parse(With("Name", "\"Three\""), kFile).Root());
    EXPECT_EQ(s.moveCount, 20);
    EXPECT_EQ(s.colorCount, 4);
    EXPECT_FLOAT_EQ(s.nodeDistance, 2.55f);
    EXPECT_FALSE(s.tutorial);
    EXPECT_EQ(s.name, "Three");
    EXPECT_EQ(s.kind, Kind::Balloon);
    EXPECT_EQ(s.targets, (std::vector<int>{3, 12}));
}

TEST(ContentFile, AWholeNumberIsAFloatButNotTheOtherWayRound) {
    EXPECT_FLOAT_EQ(Read(ContentFile::Parse(With("NodeDistance", "3"), kFile).Root()).nodeDistance, 3.0f);
    // 4.0 is refused although its value is whole: the way the number is written decides, not its
    // value.
    EXPECT_EQ(FailureOf(With("ColorCount", "4.0")), std::string(kFile) + ": /ColorCount: expected an integer");
}

// One row of the table. The first field becomes the test's name, so it has to stay unique once
// spaces are turned into underscores.
struct Broken {
    const char* what;
    std::string text;
    std::string message;  // after "<file>: "
};

class BrokenContent : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenContent, FailsWithTheFileThePointerAndWhatWasExpected) {
    EXPECT_EQ(FailureOf(GetParam().text), std::string(kFile) + ": " + GetParam().message);
}

// The large integers guard against narrowing before the range check: 4294967296 is 2 to the 32nd
// and would wrap to 0 in 32 bits, and 18446744073709551615 would turn into -1 as a signed 64-bit
// value. 1e309 overflows a double, so the parser itself refuses it and there is no pointer, while
// 1e39 parses but exceeds a float's maximum of about 3.4e38. In a JSON pointer '/' is written ~1
// and '~' is written ~0, hence a~1b~0c for a/b~c.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    ::testing::Values(
        Broken{"syntax", R"({"MoveCount": })",
               "expected valid JSON at line 1, column 15 (syntax error while parsing value - unexpected '}'; "
               "expected '[', '{', or a literal)"},
        Broken{"syntax on a later line", "{\n  \"MoveCount\": 1,\n  \"Name\" 2\n}",
               "expected valid JSON at line 3, column 10 (syntax error while parsing object separator - "
               "unexpected number literal; expected ':')"},
        Broken{"empty", "",
               "expected valid JSON at line 1, column 1 (syntax error while parsing value - unexpected end of "
               "input; expected '[', '{', or a literal)"},
        Broken{"root", "[1, 2]", "expected an object"},
        Broken{"missing", R"({"ColorCount": 4})",
               "/MoveCount: expected an integer from 1 to 99 (the member is missing)"},
        Broken{"text for an integer", With("ColorCount", "\"4\""), "/ColorCount: expected an integer"},
        Broken{"below the range", With("MoveCount", "0"), "/MoveCount: expected an integer from 1 to 99"},
        Broken{"above the range", With("MoveCount", "100"), "/MoveCount: expected an integer from 1 to 99"},
        Broken{"beyond int", With("ColorCount", "4294967296"),
               "/ColorCount: expected an integer from -2147483648 to 2147483647"},
        Broken{"beyond long long", With("ColorCount", "18446744073709551615"),
               "/ColorCount: expected an integer from -2147483648 to 2147483647"},
        Broken{"too large to be whole", With("ColorCount", "1e30"), "/ColorCount: expected an integer"},
        Broken{"number for a bool", With("Tutorial", "1"), "/Tutorial: expected true or false"},
        Broken{"text for a number", With("NodeDistance", "\"far\""), "/NodeDistance: expected a number"},
        Broken{"number for a text", With("Name", "3"), "/Name: expected a string"},
        Broken{"unknown name", With("Kind", "\"Crate\""), "/Kind: expected one of Box, Balloon, Plate"},
        Broken{"name in another case", With("Kind", "\"box\""), "/Kind: expected one of Box, Balloon, Plate"},
        Broken{"number for a name", With("Kind", "1"), "/Kind: expected one of Box, Balloon, Plate"},
        Broken{"object for an array", With("TaskInfos", "{}"), "/TaskInfos: expected an array"},
        Broken{"element not an object", With("TaskInfos", "[{\"TargetCount\": 1}, 7]"),
               "/TaskInfos/1: expected an object"},
        Broken{"nested", With("TaskInfos", "[{\"TargetCount\": true}]"),
               "/TaskInfos/0/TargetCount: expected an integer"},
        Broken{"nested missing", With("TaskInfos", "[{}]"),
               "/TaskInfos/0/TargetCount: expected an integer (the member is missing)"},
        Broken{"misspelt member", R"({"MoveCount": 3, "Movecount": 3})",
               "/Movecount: expected no such member (known: MoveCount, ColorCount, NodeDistance, Tutorial, Name, "
               "Kind, TaskInfos)"},
        Broken{"a number beyond a double", With("ColorCount", "1e309"),
               "expected valid JSON (number overflow parsing '1e309')"},
        Broken{"a number beyond a float", With("NodeDistance", "1e39"),
               "/NodeDistance: expected a number within a float's range"},
        Broken{"a NUL in a text", With("Name", "\"Th\\u0000ree\""), "/Name: expected a string without NUL characters"},
        Broken{"too many elements", With("TaskInfos", "[" + std::string(256 * 4, ' ') + "1" + [] {
                   std::string more;
                   // Together with the leading 1 this makes 257 elements, one above the limit. The
                   // spaces in front are whitespace and add none.
                   for (int i = 0; i < 256; ++i) more += ",1";
                   return more;
               }() + "]"),
               "/TaskInfos: expected an array of at most 256 elements (found 257)"},
        Broken{"escaped pointer", R"({"a/b~c": 1})",
               "/a~1b~0c: expected no such member (known: MoveCount, ColorCount, NodeDistance, Tutorial, Name, "
               "Kind, TaskInfos)"}),
    [](const ::testing::TestParamInfo<Broken>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so \"beyond
        // int\" becomes beyond_int. The cast is needed because isalnum is undefined for negative
        // char values.
        std::string name;
        for (const char c : std::string_view(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ContentFile, TheErrorKeepsItsParts) {
    try {
        Read(ContentFile::Parse(With("TaskInfos", "[{\"TargetCount\": \"3\"}]"), kFile).Root());
        FAIL() << "no failure";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), kFile);
        // Array positions in the pointer count from 0, and the parts come without the separators
        // that what() puts between them.
        EXPECT_EQ(error.Pointer(), "/TaskInfos/0/TargetCount");
        EXPECT_EQ(error.Expected(), "expected an integer");
    }
}

TEST(ContentFile, NodesStayValidWhenTheFileMoves) {
    ContentFile first = ContentFile::Parse(R"({"TaskInfos": [{"TargetCount": 5}]})", kFile);
    const ContentNode task = first.Root().Array("TaskInfos").At(0);
    // The node was taken from the first object, so the parsed data and the file name must keep
    // their addresses when ownership moves. From here on the moved-to object has to stay alive for
    // the node to be used.
    ContentFile moved = std::move(first);
    EXPECT_EQ(task.Int("TargetCount"), 5);
    EXPECT_EQ(task.File(), kFile);
}

// Reads from a folder of its own; puts the previous folder back.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the change, so that TearDown can restore it even when a test stops early on
        // a fatal assertion.
        previous = Zu::Data::AssetsFolder::Path();
        Zu::Data::AssetsFolder::SetPath(dir.Path());
    }
    void TearDown() override { Zu::Data::AssetsFolder::SetPath(previous); }

    void Write(const std::filesystem::path& relative, std::string_view text) {
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories((dir.Path() / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(dir.Path() / relative) << text;
    }
    // Gives forward slashes on every platform, which is the form the errors are compared with.
    std::string Named(const std::filesystem::path& relative) const { return (dir.Path() / relative).generic_string(); }

    Engine::TempDir dir;
    std::filesystem::path previous;
};

TEST_F(ContentFolder, LoadsFromTheAssetsFolderAndNamesTheFullPath) {
    Write("levels/level_3.json", R"({"TaskInfos": [{"TargetCount": -1}]})");
    const ContentFile file = ContentFile::Load("levels/level_3.json");
    EXPECT_EQ(file.File(), Named("levels/level_3.json"));
    try {
        // Loading succeeds because the JSON is valid; -1 is refused only here, where the reader
        // states the range 1 to 500.
        file.Root().Array("TaskInfos").At(0).Int("TargetCount", 1, 500);
        FAIL() << "no failure";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  Named("levels/level_3.json") + ": /TaskInfos/0/TargetCount: expected an integer from 1 to 500");
    }
}

TEST_F(ContentFolder, AMissingFileOrAFolderIsAContentError) {
    // Creates a folder with a file's name, so that the path exists but cannot be read as a file.
    std::filesystem::create_directories(dir.Path() / "levels" / "level_4.json");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"levels/missing.json", "expected a readable file (No such file or directory)"},
        {"levels/level_4.json", "expected a readable file (is a folder, not a file)"},
    };
    for (const auto& [relative, expected] : cases) {
        try {
            ContentFile::Load(relative);
            // Does not end the test, unlike FAIL, so the remaining case still runs.
            ADD_FAILURE() << relative << " loaded";
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), Named(relative) + ": " + expected);
            // The failure concerns the whole file, so no member is pointed at.
            EXPECT_EQ(error.Pointer(), "");
        }
    }
}

TEST(AssetsFolder, TheSearchFindsTheRepositoryAssetsFromTheTestProgram) {
    // Four steps up lead from this source file through content, framework and tests to the
    // repository root. The number of steps has to change if the file moves to another depth.
    const std::filesystem::path repoAssets =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
    // Compares the folders themselves, so two different spellings of the same path still match.
    EXPECT_TRUE(std::filesystem::equivalent(Zu::Data::AssetsFolder::Find(), repoAssets))
        << Zu::Data::AssetsFolder::Find();
}

TEST(AssetsFolder, AnEmptyPathGoesBackToTheSearch) {
    const std::filesystem::path before = Zu::Data::AssetsFolder::Path();
    Zu::Data::AssetsFolder::SetPath("/some/other/content");
    EXPECT_EQ(Zu::Data::AssetsFolder::Path(), "/some/other/content");
    // An empty path is not stored as a folder; it cancels the override, and Path gives the search
    // result again.
    Zu::Data::AssetsFolder::SetPath({});
    EXPECT_EQ(Zu::Data::AssetsFolder::Path(), Zu::Data::AssetsFolder::Find());
    Zu::Data::AssetsFolder::SetPath(before);
}

}  // namespace
