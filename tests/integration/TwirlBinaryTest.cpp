#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/store/SqliteStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"

namespace fs = std::filesystem;

namespace {

using Outcome = TwirlTests::TwirlProcess;

// Runs the built game with exactly these arguments and environment.
Outcome RunTwirl(const Engine::TempDir& scratch, std::vector<std::string> args, std::vector<std::string> env) {
    // The output file is the same for each run in a test, so a message is read from the Outcome
    // and not from the file.
    return Outcome::Run(TWIRL_BINARY, scratch.Path() / "output.txt", std::move(args), std::move(env));
}

class TwirlBinaryTest : public ::testing::Test {
protected:
    // The game opens its window off-screen and plays into a dummy sound
    // device. The GL and sound drivers keep a few allocations until exit,
    // which LeakSanitizer would report as ours; the in-process tests watch
    // our own code for leaks.
    Outcome Twirl(std::vector<std::string> args) {
        // HOME points into the scratch folder, so a run without --data-dir cannot touch the real
        // user's store.
        return RunTwirl(scratch, std::move(args),
                        {"HOME=" + (scratch.Path() / "home").string(), "SDL_VIDEODRIVER=offscreen",
                         "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    }

    Engine::TempDir scratch;
    // Built from scratch, so it must stay declared after it. This is only a path: the game has to
    // create the folder, except where a test makes it first.
    fs::path data = scratch.Path() / "data";
};

TEST_F(TwirlBinaryTest, TenFramesExitCleanlyAndLeaveTheStoreInTheDataDir) {
    const Outcome run = Twirl({"--frames", "10", "--data-dir", data.string()});
    // Checked before the status, which is an exit code only when the process ended by itself;
    // after a signal it holds the signal's number.
    ASSERT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(data / "store.sqlite3"));
}

TEST_F(TwirlBinaryTest, TheWindowSizeIsRememberedForTheNextRun) {
    // Opens the store anew for each question, so it reads what reached the disk. The two fallbacks
    // tell failures apart: -1 for a missing key, -2 for a store that does not open.
    const auto stored = [this](const char* key) {
        std::string error;
        auto store = Engine::SqliteStore::Open(data / "store.sqlite3", &error);
        return store ? store->GetInt(key, -1) : -2;
    };
    Outcome run = Twirl({"--frames", "10", "--size", "640x480", "--data-dir", data.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(stored("WindowWidth"), 640);
    EXPECT_EQ(stored("WindowHeight"), 480);
    // Without --size the window opens at that size and keeps it.
    run = Twirl({"--frames", "10", "--data-dir", data.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(stored("WindowWidth"), 640);
    EXPECT_EQ(stored("WindowHeight"), 480);
}

TEST_F(TwirlBinaryTest, AHeadlessRunNeedsNoDisplayAndLeaksNothing) {
    // Neither SDL driver is named, so a run that still needed a display or sound device would show
    // here. ASAN_OPTIONS is left out too: in a build with LeakSanitizer a leak then makes the
    // status non-zero.
    const Outcome run = RunTwirl(scratch, {"--headless", "--frames", "10", "--data-dir", data.string()},
                                 {"HOME=" + (scratch.Path() / "home").string()});
    ASSERT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(data / "store.sqlite3"));
}

TEST_F(TwirlBinaryTest, WithoutADataDirTheStoreGoesToTheUsersDataFolder) {
    const Outcome run = Twirl({"--frames", "1"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(scratch.Path() / "home" / ".local" / "share" / "twirl" / "store.sqlite3"));
}

TEST_F(TwirlBinaryTest, AnUnknownOptionPrintsTheUsageAndExitsWithTwo) {
    const Outcome run = Twirl({"--bogus"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--bogus"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: twirl"), std::string::npos) << run.output;
}

TEST_F(TwirlBinaryTest, AnUnusableDataDirIsAnErrorNotACrash) {
    // The kernel lets nobody, not even root, create a folder under /proc, so this fails on
    // whichever account runs the tests.
    const Outcome run = Twirl({"--frames", "1", "--data-dir", "/proc/twirl-nowhere"});
    ASSERT_TRUE(run.exited) << "signal " << run.status;
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("/proc/twirl-nowhere"), std::string::npos) << run.output;
}

TEST_F(TwirlBinaryTest, NoDataFolderAtAllIsAnError) {
    // With an empty environment there is no HOME to derive a folder from, and no option names one.
    // The message has to point the user to --data-dir.
    const Outcome run = RunTwirl(scratch, {"--frames", "1"}, {});
    ASSERT_TRUE(run.exited);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("--data-dir"), std::string::npos) << run.output;
}

TEST_F(TwirlBinaryTest, ADamagedStoreIsMovedAsideAndTheGameRuns) {
    // The folder must exist first, as ofstream creates none. The stream is a temporary that closes
    // at the end of its statement, so the bytes are on disk before the game starts. A run of z
    // lacks the header an SQLite file begins with.
    fs::create_directories(data);
    std::ofstream(data / "store.sqlite3") << std::string(4096, 'z');
    const Outcome run = Twirl({"--frames", "2", "--data-dir", data.string()});
    EXPECT_EQ(run.status, 0) << run.output;
    int aside = 0;
    // rfind from position 0 matches only at the start of the name, so whatever follows "corrupt-"
    // is accepted. Exactly one such file is expected.
    for (const auto& entry : fs::directory_iterator(data))
        aside += entry.path().filename().string().rfind("store.sqlite3.corrupt-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(aside, 1);
    EXPECT_NE(run.output.find("started a fresh store"), std::string::npos) << run.output;
}

TEST_F(TwirlBinaryTest, AScreenshotRunWritesTheLastFrameWithoutADisplay) {
    const fs::path shot = scratch.Path() / "frame.png";
    // No SDL_VIDEODRIVER: the screenshot mode picks the off-screen driver itself.
    const Outcome run = RunTwirl(scratch, {"--screenshot", shot.string(), "--frames", "3", "--data-dir", data.string()},
                                 {"HOME=" + (scratch.Path() / "home").string(), "SDL_AUDIODRIVER=dummy",
                                  "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    int w = 0, h = 0, channels = 0;
    // The 4 asks for four channels per pixel whatever the file has; channels receives the file's
    // own count. The pixels belong to the caller until stbi_image_free.
    unsigned char* png = stbi_load(shot.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr) << run.output;
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    stbi_image_free(png);

    // The parent folder "missing" is never made, so the picture cannot be written, and the run has
    // to report that instead of ending with status 0.
    const Outcome unwritable =
        Twirl({"--screenshot", (scratch.Path() / "missing" / "frame.png").string(), "--frames", "1", "--data-dir",
               data.string()});
    ASSERT_TRUE(unwritable.exited);
    EXPECT_NE(unwritable.status, 0);
    EXPECT_NE(unwritable.output.find("frame.png"), std::string::npos) << unwritable.output;
}

}  // namespace
