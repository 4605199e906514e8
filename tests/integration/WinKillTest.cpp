#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/store/SqliteStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"
#include "ui/panels/WinPanel.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

const fs::path kLevelOneWinScript = fs::path(__FILE__).parent_path() / "scripts" / "level1.jsonl";

std::vector<std::string> PlayArgs(const fs::path& data, const fs::path& trace) {
    return {"--headless", "--seed", "1", "--script", kLevelOneWinScript.string(), "--trace", trace.string(),
            "--data-dir", data.string(), "--seconds", "20"};
}

using Engine::ReadBytes;

// What the store holds after a run, read as the next start reads it.
struct Stored {
    int level = -1;
    int coins = -1;
    std::string levelList;
};

Stored Read(const fs::path& data) {
    Stored stored;
    std::string error;
    const auto store = Engine::SqliteStore::Open(data / "store.sqlite3", &error);
    if (!store) return stored;
    stored.level = store->GetInt("Level", 0);
    stored.coins = store->GetInt("Currency0", 0);
    stored.levelList = store->GetString("LevelList");
    return stored;
}

// The run played to its end, for the figures the kills are judged by.
struct FullRun {
    int winFrame = -1;      // the win is decided
    int successFrame = -1;  // LevelSuccess, after the coin fountain
    int rewardCoins = 0;    // what the fountain pays
    Stored end;
    std::string trace;
};

class WinKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path data = scratch.Path() / "full";
        const fs::path trace = scratch.Path() / "full.jsonl";
        const auto run = TwirlTests::TwirlProcess::Run(TWIRL_BINARY, scratch.Path() / "out.txt", PlayArgs(data, trace), Env());
        ASSERT_TRUE(run.exited && run.status == 0) << run.output;
        full.trace = ReadBytes(trace);
        std::istringstream lines(full.trace);
        for (std::string text; std::getline(lines, text);) {
            const Json line = Json::parse(text);
            const std::string event = line.value("event", "");
            if (event == "WinGameAndRewardedStart") full.winFrame = line["frame"];
            if (event == "LevelSuccess") full.successFrame = line["frame"];
            if (event == "CurrencyEarned" && full.successFrame < 0) full.rewardCoins += line["args"]["changeAmount"].get<int>();
        }
        full.end = Read(data);
        ASSERT_GT(full.winFrame, 0);
        ASSERT_GT(full.successFrame, full.winFrame);
        ASSERT_GT(full.rewardCoins, 0);
        ASSERT_EQ(full.end.level, 1);
        ASSERT_EQ(full.end.coins, full.rewardCoins + Zu::Managers::Menu::WinPanel::kCoinReward);
    }

    static std::vector<std::string> Env() { return {"HOME=/nonexistent", "ASAN_OPTIONS=detect_leaks=0"}; }

    // Every state a run can leave: nothing of the win, or the level won with
    // the same order as the full run and at most the coins it paid; never
    // reward coins with the level not won.
    void ExpectSound(const Stored& s, const std::string& where) {
        ASSERT_GE(s.level, 0) << where << ": the store does not open";
        EXPECT_TRUE(s.level == 0 || s.level == 1) << where << ": Level " << s.level;
        EXPECT_GE(s.coins, 0) << where;
        EXPECT_LE(s.coins, full.end.coins) << where;
        if (s.level == 0) {
            EXPECT_EQ(s.coins, 0) << where << ": reward coins kept with the level not won";
        }
        // A kill in the first frames may come before the first order is stored.
        if (!(s.level == 0 && s.levelList.empty())) {
            EXPECT_EQ(s.levelList, full.end.levelList) << where;
        }
    }

    // Plays the run with its trace going through a small pipe that is read
    // up to byte `at` and then no further: the game stops, blocked, where it
    // next writes its trace, and is killed there. That is within a pipe's
    // page after `at`: where in it depends on how the reads and the game's
    // writes fell, which the machine's load decides.
    Stored KillAt(std::size_t at, const fs::path& data) {
        const fs::path fifo = data.string() + ".fifo";
        fs::create_directories(data.parent_path());
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Opened for reading and writing, the fifo opens at once and is small
        // before the game writes into it (a fast game would otherwise fill the
        // default 64 KB before the resize and stop at another moment).
        const int pipe = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
        fcntl(pipe, F_SETPIPE_SZ, 4096);
        std::vector<std::string> args = PlayArgs(data, fifo);
        args.insert(args.begin(), TWIRL_BINARY);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = Env();
        std::vector<char*> envp;
        for (std::string& var : env) envp.push_back(var.data());
        envp.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        std::vector<char> buffer(at);
        std::size_t got = 0;
        while (got < at) {
            // Our own write end keeps a read from seeing the game's end: look for it.
            pollfd ready{pipe, POLLIN, 0};
            if (poll(&ready, 1, 100) == 0) {
                if (waitpid(child, nullptr, WNOHANG) == child) break;
                continue;
            }
            const ssize_t n = read(pipe, buffer.data() + got, at - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // The game is then blocked writing its trace into the full pipe.
        const fs::path wchan = "/proc/" + std::to_string(child) + "/wchan";
        for (int waited = 0; waited < 5000 && ReadBytes(wchan).find("pipe_write") == std::string::npos; ++waited) {
            if (waitpid(child, nullptr, WNOHANG) == child) break;
            usleep(1000);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipe);
        return Read(data);
    }

    Engine::TempDir scratch;
    FullRun full;
};

// A normal quit at frames across the win: before the win, while the board
// settles, while moves turn into candies, inside the coin fountain, after.
TEST_F(WinKillTest, AQuitAtAnyFrameOfTheWinLeavesTheWinStoredOnceOrNotAtAll) {
    std::set<int> frames;
    for (int f = full.winFrame - 30; f <= full.successFrame + 90; f += 30) frames.insert(f);
    for (int f = full.successFrame - 80; f < full.successFrame; f += 8) frames.insert(f);  // the fountain
    frames.insert(full.winFrame + 1);
    for (const int frame : frames) {
        const fs::path data = scratch.Path() / ("quit-" + std::to_string(frame));
        std::vector<std::string> args = PlayArgs(data, scratch.Path() / "quit.jsonl");
        args.insert(args.end(), {"--frames", std::to_string(frame)});
        const auto run = TwirlTests::TwirlProcess::Run(TWIRL_BINARY, scratch.Path() / "out.txt", args, Env());
        ASSERT_TRUE(run.exited && run.status == 0) << run.output;
        const Stored s = Read(data);
        const std::string where = "quit at frame " + std::to_string(frame);
        ExpectSound(s, where);
        // The win is stored the moment it is decided.
        EXPECT_EQ(s.level, frame >= full.winFrame ? 1 : 0) << where;
    }
}

// Farming: quitting in the fountain and playing again never pays the
// level's reward twice, because the level is already won.
TEST_F(WinKillTest, QuittingInTheCoinFountainAndPlayingOnPaysTheRewardOnce) {
    const fs::path data = scratch.Path() / "farm";
    for (int quit = 0; quit < 3; ++quit) {
        std::vector<std::string> args = PlayArgs(data, scratch.Path() / "farm.jsonl");
        args.insert(args.end(), {"--frames", std::to_string(full.successFrame - 20)});
        const auto run = TwirlTests::TwirlProcess::Run(TWIRL_BINARY, scratch.Path() / "out.txt", args, Env());
        ASSERT_TRUE(run.exited && run.status == 0) << run.output;
    }
    const auto run = TwirlTests::TwirlProcess::Run(TWIRL_BINARY, scratch.Path() / "out.txt",
                                                   PlayArgs(data, scratch.Path() / "farm.jsonl"), Env());
    ASSERT_TRUE(run.exited && run.status == 0) << run.output;
    const Stored s = Read(data);
    EXPECT_GE(s.level, 1);
    EXPECT_LE(s.coins, full.end.coins) << "the level-1 reward was paid more than once";
}

// kill -9 at many moments of the whole win sequence, and at least three
// inside the coin fountain: every state left is sound.
TEST_F(WinKillTest, AKillAnywhereInTheWinSequenceLeavesASoundStore) {
    const std::size_t winLine = full.trace.find("\"WinGameAndRewardedStart\"");
    const std::size_t fountainEnd = full.trace.find("\"LevelSuccess\"");
    ASSERT_NE(winLine, std::string::npos);
    ASSERT_NE(fountainEnd, std::string::npos);
    const std::size_t fountainStart = full.trace.find("\"CurrencyEarned\"", winLine);
    ASSERT_LT(fountainStart, fountainEnd);
    int insideFountain = 0;
    int kills = 0;
    const auto killAt = [&](std::size_t at) {
        const Stored s = KillAt(at, scratch.Path() / ("kill-" + std::to_string(at)));
        ExpectSound(s, "kill after " + std::to_string(at) + " bytes of trace");
        if (s.level == 1 && s.coins > 0 && s.coins < full.rewardCoins) ++insideFountain;
        ++kills;
    };
    for (std::size_t at = winLine > 16384 ? winLine - 16384 : 0; at < full.trace.size(); at += 900) killAt(at);
    // A kill lands up to a pipe's page after its byte, so the sweep may
    // miss the fountain on a busy machine: more kills just before and in it
    // until three have caught it part paid.
    const std::size_t page = 4096;
    for (std::size_t at = fountainStart > page ? fountainStart - page : 0; insideFountain < 3 && at < fountainEnd;
         at += 250)
        killAt(at);
    EXPECT_GE(kills, 30);
    EXPECT_GE(insideFountain, 3) << "kills that left part of the fountain paid";
}

}  // namespace
