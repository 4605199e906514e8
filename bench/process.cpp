// The built game as a player starts it: whole processes of `twirl
// --headless`, timed from the start of the process to the end of the frame
// in which the main menu scene has loaded (its LevelLoaded), and measured
// for the largest resident memory of a run that plays level 1 through.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/ChildProcess.h"
#include "bench/support/GameSession.h"
#include "bench/support/MainMenuRoute.h"
#include "bench/support/MatchingPlayer.h"

namespace {

namespace fs = std::filesystem;
using Zu::Managers::Events::EventTypes;

constexpr std::uint64_t kSeed = 7;
constexpr double kLevelSeconds = 120.0;

// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "twirl-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool valid() const { return !path_.empty(); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

std::vector<std::string> Headless(const fs::path& dataDir) {
    return {TWIRL_BINARY, "--headless", "--data-dir", dataDir.string(), "--seed", std::to_string(kSeed)};
}

// A first start makes the player store; a later one opens it.
void BM_StartUpToMainMenu(benchmark::State& state, bool storeExists) {
    ScratchFolder scratch;
    if (!scratch.valid()) return state.SkipWithError("no temporary folder");
    std::vector<std::string> args = Headless(scratch / "data");
    args.insert(args.end(), {"--until-event", "LevelLoaded", "--seconds", "10"});
    if (storeExists && !ChildProcess::Run(args).exited) return state.SkipWithError("twirl did not run");
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        if (!storeExists) fs::remove_all(scratch / "data");
        const ChildProcess run = ChildProcess::Run(args);
        if (!run.exited || run.status != 0) return state.SkipWithError("twirl did not exit cleanly");
        state.SetIterationTime(run.seconds);
        cpuSeconds += run.cpuSeconds;
    }
    // The processor time of the run, which a busy machine inflates less than the wall clock.
    state.counters["cpu_ms"] = 1000.0 * cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_StartUpToMainMenu, first_start, false)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToMainMenu, later_start, true)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Plays level 1 in this process with a player who looks for matches, and
// returns its taps as a play script (empty if the level never started).
std::string LevelOneScript(bool* won) {
    GameSession::Options options;
    options.seed = kSeed;
    options.recordScript = true;
    GameSession session(options);
    *won = false;
    if (!MainMenuRoute::PlayStoredLevel(session)) return {};
    MatchingPlayer player(session);
    const double end = session.world().clock().unscaledTime + kLevelSeconds;
    while (session.world().clock().unscaledTime < end && !session.Raised(EventTypes::LevelFail) &&
           !session.Raised(EventTypes::WinGameAndRewardedStart)) {
        player.Play();
        session.Step();
    }
    *won = session.RunUntilRaised(EventTypes::LevelSuccess, 1, kLevelSeconds);
    return session.Script();
}

// The whole run: start-up, the main menu, level 1 to its win sequence's end.
void BM_PeakMemoryThroughLevelOne(benchmark::State& state) {
    ScratchFolder scratch;
    if (!scratch.valid()) return state.SkipWithError("no temporary folder");
    bool won = false;
    const std::string script = LevelOneScript(&won);
    if (script.empty()) return state.SkipWithError("level 1 did not start");
    std::ofstream(scratch / "level1.jsonl") << script;
    std::vector<std::string> args = Headless(scratch / "data");
    args.insert(args.end(), {"--script", (scratch / "level1.jsonl").string(), "--trace",
                             (scratch / "trace.jsonl").string(), "--until-event", "LevelSuccess", "--seconds",
                             std::to_string(2 * kLevelSeconds)});
    long peakKb = 0;
    bool childWon = false;
    for (auto _ : state) {
        fs::remove_all(scratch / "data");
        const ChildProcess run = ChildProcess::Run(args);
        if (!run.exited || run.status != 0) return state.SkipWithError("twirl did not exit cleanly");
        state.SetIterationTime(run.seconds);
        peakKb = std::max(peakKb, run.maxResidentKb);
        std::ifstream trace(scratch / "trace.jsonl");
        const std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
        childWon = text.find("\"event\":\"LevelSuccess\"") != std::string::npos;
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["won"] = childWon ? 1.0 : 0.0;
    state.SetLabel(won ? "the scripted player wins level 1" : "the scripted player loses level 1");
}
BENCHMARK(BM_PeakMemoryThroughLevelOne)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
