/*
 * Starts the game binary headless on asset copies with one spoiled file each, and once on a script
 * that never ends, then checks how it refuses them. A table entry pairs the function that spoils a
 * copy with the texts the refusal must contain. The parameterised test makes a fresh copy, spoils
 * it, runs the process with its data and home directories in a scratch directory, and then
 * compares the exit status and the captured output.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/AssetsCopy.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"

namespace fs = std::filesystem;

namespace {

using Engine::ReadBytes;
using Engine::WriteBytes;

// Puts replacement in place of the first original in a file of the copy.
void Edit(const fs::path& file, const std::string& original, const std::string& replacement) {
    std::string text = ReadBytes(file);
    const std::size_t at = text.find(original);
    // A missing original fails the test here, so a case cannot run on unspoiled data unnoticed.
    // The assertion returns from Edit only; the calling test still goes on to start the game.
    ASSERT_NE(at, std::string::npos) << original << " in " << file;
    WriteBytes(file, text.replace(at, original.size(), replacement));
}

struct BadContent {
    const char* what;
    std::function<void(const fs::path& assets)> spoil;
    // The file named in the message and what it says was expected.
    const char* file;
    const char* expected;
};

// The numbers differ in where they stop fitting: 1e309 exceeds the largest double, about 1.8e308,
// while 1e300 fits a double but not a float, whose largest value is about 3.4e38. So the first is
// refused as an overflow and the second by a range check.
std::vector<BadContent> Cases() {
    return {
        {"an integer beyond a double's range",
         [](const fs::path& a) { Edit(a / "levels/Level1.json", "\"MoveCount\": 20", "\"MoveCount\": 1e309"); },
         "levels/Level1.json", "number overflow"},
        {"a float beyond a double's range",
         [](const fs::path& a) { Edit(a / "data/win_reward.json", "0.15", "-1e309"); }, "data/win_reward.json",
         "number overflow"},
        {"a float beyond a float's range",
         [](const fs::path& a) { Edit(a / "levels/Level1.json", "\"NodeDistance\": 2.55", "\"NodeDistance\": 1e300"); },
         "levels/Level1.json", "within a float's range"},
        {"a NUL inside a scene name",
         [](const fs::path& a) {
             Edit(a / "data/level_manager.json", "Scenes/Levels/Level1.scene", "Scenes/Levels/Level1\\u0000.scene");
         },
         "data/level_manager.json", "without NUL"},
        {"a skill named after the level key",
         [](const fs::path& a) { Edit(a / "data/skills.json", "\"Name\": \"BombSkill\"", "\"Name\": \"Level\""); },
         "data/skills.json", "the game does not use for itself"},
        {"a skill named after the coins' key",
         [](const fs::path& a) { Edit(a / "data/skills.json", "\"Name\": \"RocketSkill\"", "\"Name\": \"Currency0\""); },
         "data/skills.json", "the game does not use for itself"},
        {"a WAV file whose last chunk has an odd size",
         [](const fs::path& a) {
             // The explicit length of 21 keeps the embedded zero bytes, at which a plain C string
             // would end. The RIFF size of 13 covers WAVE (4), the chunk header (8) and one byte
             // of content, with no pad byte after it.
             WriteBytes(a / "sounds/Put.wav", std::string("RIFF\x0d\0\0\0WAVEabcd\x01\0\0\0x", 21));
         },
         "sounds/Put.wav", "no data chunk"},
        {"a WAV file cut inside its fmt chunk",
         [](const fs::path& a) { WriteBytes(a / "sounds/Pop.wav", ReadBytes(a / "sounds/Pop.wav").substr(0, 30)); },
         "sounds/Pop.wav", "claims"},
        {"a level file far larger than any level",
         [](const fs::path& a) {
             std::string text = ReadBytes(a / "levels/Level2.json");
             // 9u << 20 is 9,437,184 spaces. Before the last brace they are ordinary JSON
             // whitespace, so the size is the only thing wrong with the file.
             text.insert(text.rfind('}'), std::string(9u << 20, ' '));
             WriteBytes(a / "levels/Level2.json", text);
         },
         "levels/Level2.json", "larger than"},
        {"a sprite far larger than any texture",
         [](const fs::path& a) {
             Edit(a / "data/asset_registry.json", "\"size\": [128, 128]", "\"size\": [8.9e34, 128]");
         },
         "data/asset_registry.json", "at most 4096"},
        {"bytes that are not UTF-8 in a string",
         [](const fs::path& a) { Edit(a / "data/skills.json", "BombSkill", "Bomb\xff\xfeSkill"); }, "data/skills.json",
         "valid JSON"},
    };
}

void PrintTo(const BadContent& c, std::ostream* out) { *out << c.what; }

class BadContentBinaryTest : public ::testing::TestWithParam<BadContent> {
protected:
    TwirlTests::TwirlProcess Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--frames", "5", "--data-dir", data.string()});
        // Leak detection is off so that, in an AddressSanitizer build, a leak report cannot add
        // lines to the output or change the exit status.
        return TwirlTests::TwirlProcess::Run(TWIRL_BINARY, scratch.Path() / "output.txt", std::move(args),
                                             {"HOME=" + (scratch.Path() / "home").string(), "ASAN_OPTIONS=detect_leaks=0"});
    }

    // Must stay declared before data, whose initialiser calls scratch.Path(). The fixture never
    // creates the data directory, so its existence after a run means the game made it.
    Engine::TempDir scratch;
    fs::path data = scratch.Path() / "data";
};

// Whatever is wrong with a file, the game says so in one line naming the
// file and stops with status 2 before it touches the store.
TEST_P(BadContentBinaryTest, OneLineNamingTheFileExitTwoAndNoStoreWritten) {
    const BadContent& c = GetParam();
    TwirlTests::AssetsCopy assets;
    c.spoil(assets.Path());
    const auto run = Run({"--assets", assets.Path().string()});
    ASSERT_TRUE(run.exited) << "killed by a signal: " << run.output.substr(0, 2000);
    EXPECT_EQ(run.status, 2) << run.output.substr(0, 2000);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output.substr(0, 2000);
    EXPECT_EQ(run.output.find('\0'), std::string::npos) << "printed escaped";
    EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output.substr(0, 2000);
    EXPECT_FALSE(fs::exists(data)) << "no store is written";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadContentBinaryTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadContent>& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must still differ from each other after the
                             // replacement.
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

TEST(BadScriptBinaryTest, AnEndlessScriptIsRefusedWithAClearLine) {
    Engine::TempDir scratch;
    // /dev/zero supplies bytes without end, so the run can finish only if reading stops at a size
    // limit instead of waiting for the end of the file.
    const auto run = TwirlTests::TwirlProcess::Run(
        TWIRL_BINARY, scratch.Path() / "output.txt",
        {"--headless", "--frames", "5", "--script", "/dev/zero", "--data-dir", (scratch.Path() / "data").string()},
        {"HOME=" + (scratch.Path() / "home").string(), "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("cannot read the script /dev/zero: is larger than"), std::string::npos) << run.output;
}

}  // namespace
