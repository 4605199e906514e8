/*
 * Checks how a command line turns into settings or into a refusal. Tests hand plain strings to one
 * helper, which builds the argument array a program would receive from the system and passes it to
 * the parser. Accepted lines are checked field by field, along with the defaults left by options
 * that were not given. Refused lines run through a table that pairs the arguments with text the
 * error must contain. The last test looks for option names in the usage text.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Takes the arguments without the program name, which is added in front. The vector comes in by
// value because the parser wants writable char pointers, and these point straight into the local
// strings. They are valid only until this function returns.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string* error) {
    args.insert(args.begin(), "twirl");
    std::vector<char*> argv;
    // Runs after the insert above, since inserting can move the strings and would leave earlier
    // pointers dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    // Follows the main() convention of a null after the last argument. The count passed below
    // leaves it out: {"--frames", "10"} gives a count of 3 and an array of 4 pointers.
    argv.push_back(nullptr);
    return CommandLine::Parse(static_cast<int>(args.size()), argv.data(), error);
}

TEST(CommandLineTest, NoArgumentsRunTheGameWithDefaults) {
    std::string error;
    const auto line = Parse({}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->frames, 0u);
    EXPECT_EQ(line->seconds, 0.0);
    EXPECT_TRUE(line->dataDir.empty());
    EXPECT_FALSE(line->headless);
    EXPECT_FALSE(line->help);
}

TEST(CommandLineTest, FramesAndDataDirAreRead) {
    std::string error;
    // The directory contains a space and must arrive as one value, because each argument is
    // already a separate string and no shell splitting takes place.
    const auto line = Parse({"--frames", "10", "--data-dir", "/tmp/twirl saves"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->frames, 10u);
    EXPECT_EQ(line->dataDir, "/tmp/twirl saves");
}

TEST(CommandLineTest, EveryOptionIsRead) {
    std::string error;
    const auto line =
        Parse({"--seconds", "2.5", "--seed", "99", "--headless", "--help", "--assets", "/opt/twirl/assets"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->assetsDir, "/opt/twirl/assets");
    EXPECT_EQ(line->seconds, 2.5);
    EXPECT_EQ(line->seed, 99u);
    EXPECT_TRUE(line->headless);
    EXPECT_TRUE(line->help);
    // The short form must set the same flag as --help above.
    EXPECT_TRUE(Parse({"-h"}, &error)->help);
}

TEST(CommandLineTest, AScreenshotNamesItsFileAndWhenToTakeIt) {
    std::string error;
    // A screenshot needs a moment to be taken, given here by --seconds. The table of refusals
    // below holds the same option without one.
    const auto line = Parse({"--screenshot", "/tmp/menu.png", "--seconds", "1.5"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->screenshot, "/tmp/menu.png");
    EXPECT_EQ(line->seconds, 1.5);
    EXPECT_TRUE(Parse({}, &error)->screenshot.empty());
}

TEST(CommandLineTest, TheScreenSizeAndTheDeveloperOverlayAreAskedFor) {
    std::string error;
    const auto line = Parse({"--size", "960x1280", "--debugger"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->width, 960);
    EXPECT_EQ(line->height, 1280);
    EXPECT_TRUE(line->debugger);
    const auto plain = Parse({}, &error);
    // Zero means that no size was asked for, so it cannot also be a valid size: "0x1280" is among
    // the refused values below.
    EXPECT_EQ(plain->width, 0) << "the backend's own size";
    EXPECT_FALSE(plain->debugger);
}

TEST(CommandLineTest, TheHeadlessToolsNameTheirFilesAndStopEvent) {
    std::string error;
    const auto line = Parse({"--headless", "--script", "turn.jsonl", "--trace", "/tmp/trace.jsonl", "--until-event",
                             "CheckMatch"},
                            &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->script, "turn.jsonl");
    EXPECT_EQ(line->trace, "/tmp/trace.jsonl");
    EXPECT_EQ(line->untilEvent, "CheckMatch");
    const auto plain = Parse({}, &error);
    EXPECT_TRUE(plain->script.empty());
    EXPECT_TRUE(plain->trace.empty());
    EXPECT_TRUE(plain->untilEvent.empty());
}

// One command line that must be refused, without the program name.
struct BadCase {
    std::vector<std::string> args;
    const char* mentions;  // the error names the offending option
};

// The table covers unknown options, missing and empty values, numbers with trailing text, a sign
// or too many digits, and options that conflict. Some rows fail only in combination: a screenshot
// without an end time, or together with --headless. Event names are case-sensitive, so
// "checkmatch" is refused while "CheckMatch" is accepted above.
TEST(CommandLineTest, BadArgumentsAreRefusedWithAReason) {
    const BadCase cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"frames"}, "frames"},
        {{"--frames"}, "--frames"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets"}, "--assets"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "10x"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--frames", "10", "--bogus"}, "--bogus"},
        {{"--frames", "1", "--screenshot"}, "--screenshot"},
        {{"--frames", "1", "--screenshot", ""}, "--screenshot"},
        {{"--screenshot", "a.png"}, "--frames or --seconds"},
        {{"--screenshot", "a.png", "--frames", "1", "--headless"}, "--headless"},
        {{"--script"}, "--script"},
        {{"--script", ""}, "--script"},
        {{"--trace"}, "--trace"},
        {{"--until-event"}, "--until-event"},
        {{"--until-event", "checkmatch"}, "--until-event"},
        {{"--until-event", "LevelWon"}, "--until-event"},
        {{"--size"}, "--size"},
        {{"--size", "960"}, "--size"},
        {{"--size", "960x"}, "--size"},
        {{"--size", "x1280"}, "--size"},
        {{"--size", "0x1280"}, "--size"},
        {{"--size", "960x-1"}, "--size"},
        {{"--size", "960X1280"}, "--size"},
        {{"--size", "960x1280x2"}, "--size"},
        {{"--size", "99999x1280"}, "--size"},
    };
    for (const BadCase& c : cases) {
        // A fresh string for each row, so a message from an earlier row cannot satisfy the check
        // for this one.
        std::string error;
        std::string shown;
        // Quotes keep an empty argument visible in a failure: {"--frames", ""} is shown as
        // '--frames' ''.
        for (const std::string& arg : c.args) shown += "'" + arg + "' ";
        EXPECT_FALSE(Parse(c.args, &error)) << shown;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << shown << "gave: " << error;
    }
}

TEST(CommandLineTest, TheUsageListsTheOptions) {
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--frames", "--seconds", "--data-dir", "--seed", "--headless", "--screenshot", "--script", "--trace",
                               "--until-event", "--size", "--debugger", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
