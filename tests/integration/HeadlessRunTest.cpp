/*
 * Runs the built game as a separate headless process and judges it from outside, by exit status,
 * printed output, trace file and what it left on disk. The fixture gives each test a scratch
 * folder holding the script, trace, output and player data. Successful runs are read back as one
 * JSON object per trace line and searched by event name in order. Refused runs must exit with
 * status 2 and a message naming the fault, and must not have created the store.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/content/AssetsFolder.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/FrameTime.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;
using TwirlTests::AssetsCopy;
using TwirlTests::TwirlProcess;

using TwirlTests::kFrame;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each line must be a complete JSON value; the parser throws on a blank or half-written one, which
// fails the test. A missing file gives an empty vector.
std::vector<Json> ReadTrace(const fs::path& path) {
    std::vector<Json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

// The first event of that name at or after index `from`; the size when none.
std::size_t Find(const std::vector<Json>& trace, const std::string& name, std::size_t from = 0) {
    // Log lines carry no "event" key, so the lookup falls back to an empty string and they are
    // passed over.
    for (std::size_t i = from; i < trace.size(); ++i)
        if (trace[i].value("event", "") == name) return i;
    return trace.size();
}

class HeadlessRunTest : public ::testing::Test {
protected:
    // Puts the common options before the test's own. The data folder and HOME both lie in the
    // scratch folder, so a run cannot touch the real player's files. Leak detection is switched
    // off for sanitizer builds, where a leak report at exit would change the status and output
    // being checked.
    TwirlProcess Twirl(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data-dir", data.string()});
        return TwirlProcess::Run(TWIRL_BINARY, scratch.Path() / "output.txt", std::move(args),
                                 {"HOME=" + (scratch.Path() / "home").string(), "ASAN_OPTIONS=detect_leaks=0"});
    }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = scratch.Path() / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a process reads it.
        std::ofstream(path) << text;
        return path;
    }

    // Declared before the data path, which is built from it; members initialise in declaration
    // order.
    Engine::TempDir scratch;
    fs::path data = scratch.Path() / "data";
};

TEST_F(HeadlessRunTest, AScriptedTurnOnLevelOneIsTracedWithTheBoardsTimings) {
    // Times are seconds into the run. The script also holds a "#" line and an empty line, and the
    // run still has to end with status 0.
    const fs::path script = Write("turn.jsonl",
                                  "# from the main menu into level 1, then the tutorial's button\n"
                                  "{\"time\": 2.5, \"action\": \"Click\", \"name\": \"LevelButton\"}\n"
                                  "{\"time\": 3.5, \"action\": \"Click\", \"name\": \"PlayButton\"}\n"
                                  "\n"
                                  "{\"time\": 8.0, \"action\": \"TapRotateButton\", \"index\": 0}\n");
    const fs::path trace = scratch.Path() / "trace.jsonl";
    const TwirlProcess run = Twirl({"--script", script.string(), "--trace", trace.string(), "--seconds", "10"});
    ASSERT_TRUE(run.exited) << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<Json> lines = ReadTrace(trace);

    const std::size_t start = Find(lines, "LevelStart");
    ASSERT_LT(start, lines.size()) << ReadAll(trace);
    // Each search starts from the event found before it, so a match proves the order as well as
    // the presence. A result equal to the size means not found and is ruled out before it is used
    // as an index.
    const std::size_t move = Find(lines, "PlayerMove", start);
    ASSERT_LT(move, lines.size()) << ReadAll(trace);
    const std::size_t countDown = Find(lines, "StartCountDownToCheckMatch", move);
    const std::size_t check = Find(lines, "CheckMatch", move);
    ASSERT_LT(check, lines.size()) << ReadAll(trace);
    EXPECT_LT(countDown, check);
    // The turn is counted in the frame after the tap at 8 s.
    EXPECT_NEAR(lines[move]["time"].get<double>(), 8.0, 2 * kFrame);
    // The countdown starts in the very frame that counts the move, not one later.
    EXPECT_EQ(lines[countDown]["frame"], lines[move]["frame"]);
    // The check comes 0.35 s after the countdown starts, give or take one frame: a countdown at
    // 8.02 s puts it near 8.37 s.
    EXPECT_NEAR(lines[check]["time"].get<double>() - lines[countDown]["time"].get<double>(), 0.35, kFrame);
    EXPECT_EQ(Find(lines, "PlayerMove", move + 1), lines.size()) << "one tap, one move";

    bool logged = false;
    for (const Json& line : lines) logged = logged || line.value("log", "") == "Initalized Level: Level1";
    EXPECT_TRUE(logged) << ReadAll(trace);
    const Json& loaded = lines[Find(lines, "LevelLoaded", 0)];
    EXPECT_EQ(loaded["args"]["type"], "LevelLoadedArgs");
    EXPECT_EQ(loaded["args"]["totalLevelCount"], 12);
}

TEST_F(HeadlessRunTest, UntilEventEndsTheRunInTheFrameOfThatEvent) {
    const fs::path trace = scratch.Path() / "trace.jsonl";
    // The 30 seconds are only an upper limit, in case the event never comes.
    const TwirlProcess run = Twirl({"--trace", trace.string(), "--until-event", "LoadSceneFinish", "--seconds", "30"});
    ASSERT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<Json> lines = ReadTrace(trace);
    const std::size_t finish = Find(lines, "LoadSceneFinish");
    ASSERT_LT(finish, lines.size());
    // Compares frames rather than positions, since other lines may follow the event within its own
    // frame. A line from any later frame means the run went on too long.
    for (const Json& line : lines) EXPECT_LE(line["frame"], lines[finish]["frame"]) << line.dump();
}

TEST_F(HeadlessRunTest, ABadScriptOrStopEventIsRefusedBeforeTheRun) {
    // The unknown action stands on the second line, so the message has to say 2; counting from
    // zero would give 1.
    const fs::path script = Write("bad.jsonl",
                                  "{\"time\": 1.0, \"action\": \"TapNode\", \"row\": 0, \"column\": 1}\n"
                                  "{\"time\": 2.0, \"action\": \"Spin\"}\n");
    const TwirlProcess bad = Twirl({"--script", script.string(), "--frames", "1"});
    ASSERT_TRUE(bad.exited);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("line 2"), std::string::npos) << bad.output;
    EXPECT_FALSE(fs::exists(data / "store.sqlite3"));

    // The name is rejected at startup with the same status as a bad script, instead of the run
    // waiting for an event that cannot occur.
    const TwirlProcess unknown = Twirl({"--until-event", "LevelWon", "--frames", "1"});
    ASSERT_TRUE(unknown.exited);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("--until-event"), std::string::npos) << unknown.output;
}

// One broken content file per kind of fault: the game names the file, the
// place in it and what it expected, and exits with 2 before the store exists.
struct BrokenContent {
    const char* file;
    const char* from;  // replaced by `to`; null: the file is deleted
    const char* to;
    std::vector<std::string> mentions;
};

TEST_F(HeadlessRunTest, BrokenContentStopsTheGameWithOneClearMessage) {
    // Each row makes one edit to otherwise intact content. Most expected messages combine the file
    // name, a path to the value and what was expected. In the Level4 row the second line of the
    // board shrinks from "Q....Q" to "Q...Q", so the path ends in index 1 and the message reports
    // 5 cells.
    const std::vector<BrokenContent> cases{
        {"data/match_rules.json", nullptr, nullptr, {"match_rules.json", "expected a readable file"}},
        {"data/match_rules.json", "\"MinMatchCount\": 4,", "\"MinMatchCount\": 4,,", {"match_rules.json", "expected valid JSON"}},
        {"data/win_reward.json", "\"SpecialCandyCoinValue\": 10", "\"SpecialCandyCoinValue\": \"ten\"",
         {"win_reward.json", "/SpecialCandyCoinValue", "expected an integer"}},
        {"data/skills.json", "\"FxPoolID\": \"BombExplosion\"", "\"FxPoolID\": \"BigBoom\"",
         {"skills.json", "/BombSkill/FxPoolID", "expected one of", "BombExplosion"}},
        {"levels/Level3.json", "    \"......\",\n    \".Q..Q.\",\n", "",
         {"Level3.json", "/BoardStartInfo", "expected 6 rows of 6 cells"}},
        {"levels/Level4.json", "\"......\",\n    \"Q....Q\"", "\"......\",\n    \"Q...Q\"",
         {"Level4.json", "/BoardStartInfo/1", "expected 6 rows of 6 cells", "found 5 cells"}},
        {"levels/Level2.json", "\"YellowCandy\"", "\"ColorfulCandy\"",
         {"Level2.json", "/TaskInfos/0/TargetCandyObjectType", "expected a kind with a task picture"}},
    };
    for (const BrokenContent& c : cases) {
        // A new copy for every row, so faults do not add up and the message can only come from
        // this one.
        const AssetsCopy assets;
        const fs::path file = assets.Path() / c.file;
        if (!c.from) {
            fs::remove(file);
        } else {
            std::string text = ReadAll(file);
            const std::size_t at = text.find(c.from);
            // Guards against content that has since been edited: without a match nothing would be
            // broken, and the failure would point at the game instead of at this table.
            ASSERT_NE(at, std::string::npos) << c.file << " has no " << c.from;
            // Only the first occurrence is replaced. An empty replacement, as in the Level3 row,
            // removes the text and leaves the board two rows short.
            text.replace(at, std::string(c.from).size(), c.to);
            // Closes the file within the statement, before the game starts reading it.
            std::ofstream(file, std::ios::trunc) << text;
        }
        const TwirlProcess run = Twirl({"--assets", assets.Path().string(), "--frames", "1"});
        ASSERT_TRUE(run.exited) << c.file;
        EXPECT_EQ(run.status, 2) << c.file << "\n" << run.output;
        for (const std::string& text : c.mentions) EXPECT_NE(run.output.find(text), std::string::npos) << text << " in\n" << run.output;
        // Exactly one newline means a single line of output, with no follow-up errors or startup
        // messages around it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        // The data folder is shared by all rows, so it must still be absent after each run. Once
        // one row creates it, the later rows fail here too.
        EXPECT_FALSE(fs::exists(data)) << c.file << ": the store was opened";
    }
}

}  // namespace
