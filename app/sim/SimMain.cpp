/*
 * Command-line front end of the simulator: it parses the options, then merges shard files, tunes
 * move counts or plays levels. Merging works from the given files alone, while the other two load
 * the content once and play their runs through PlayLevel. Reports go to stdout and errors to
 * stderr. The exit code is 0 on success, 1 when a tuned level could not be saved, and 2 for bad
 * arguments, content or shards.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/sim/LevelFileSave.h"
#include "app/sim/LevelRun.h"
#include "app/sim/MoveTuner.h"
#include "app/sim/SimBatch.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "app/sim/SimShard.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "authoring/GameContentLoader.h"
#include "engine/core/Log.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"

namespace {

int Usage(const std::string& error) {
    std::fprintf(stderr, "twirl-sim: %s\n%s", error.c_str(), SimOptions::Usage());
    return 2;
}

// Runs of one level, on the worker threads; moves 0 keeps the level's own
// count. loaded is the content read at the start, never given to a world.
std::vector<RunResult> PlayLevel(const SimOptions& options, const GameContent& loaded, int level, int moves) {
    SimBatchPlan plan;
    plan.level = level;
    plan.firstRun = options.firstRun;
    plan.runs = options.runs;
    plan.seed = options.seed;
    plan.strategy = options.strategy;
    // Zero can only mean that --threads was not given, as the parser refuses a value below 1.
    plan.threads = options.threads ? options.threads : SimBatch::DefaultThreads();
    return SimBatch::Play(plan, [&loaded, level, moves] {
        // Fresh content for every run: the managers' assets keep one game's
        // state. The sound clips never change, so the runs share them.
        std::shared_ptr<GameContent> content = GameContentLoader::Load(loaded.soundTable);
        // The index is in range because a move count comes only with --levels, whose upper end
        // main has checked; --from-level may go past the last level, but then moves is 0. The
        // change touches this run's own content and not the loaded one.
        if (moves) content->levels[level - 1].Data->MoveCount = moves;
        return content;
    });
}

// Plays the chosen levels in turn and prints once all are done, so a content error thrown on the
// way leaves stdout empty. With --from-level the range shrinks to that single number, which may
// lie past the last level.
int Play(const SimOptions& options, const GameContent& loaded) {
    SimReport report(options.strategy, options.seed, options.runs);
    std::vector<SimShard::Run> shard;
    const int first = options.fromLevel ? options.fromLevel : options.firstLevel;
    const int last = options.fromLevel ? options.fromLevel : options.lastLevel;
    for (int level = first; level <= last; ++level) {
        int run = options.firstRun;
        for (const RunResult& result : PlayLevel(options, loaded, level, options.moves)) {
            // Past the last level each run draws its own loop order, so runs of one --from-level
            // can land on different levels; they are grouped by the level that was loaded.
            report.Add(options.fromLevel ? result.playedLevel : level, result);
            // Results come back in run order without gaps, so counting up from firstRun recovers
            // each run's number: first run 40 with 20 runs gives 40 to 59.
            shard.push_back({level, run++, result});
        }
    }
    if (options.shard)
        std::fputs(SimShard::Json(options.strategy, options.seed, shard).c_str(), stdout);
    else
        std::fputs((options.json ? report.Json() : report.Table()).c_str(), stdout);
    return 0;
}

std::string TuneLine(int level, int was, const MoveTuner::Answer& a) {
    const std::string wins = fmt::format("{}/{}", a.wins, a.runs);
    const std::string interval = fmt::format("{:.0f}%-{:.0f}%", 100 * a.interval.low, 100 * a.interval.high);
    if (!a.reached)
        return fmt::format("{:>5} {:>6} {:>8} {:>6.0f}% {:>10} {:>5}  not reached\n", level, a.moveCount, wins,
                           100.0 * a.wins / a.runs, interval, was);
    // The percent sign follows a six-wide number, which fills the seven-wide column of the heading
    // that Tune prints.
    return fmt::format("{:>5} {:>6} {:>8} {:>6.0f}% {:>10} {:>5}\n", level, a.moveCount, wins,
                       100.0 * a.wins / a.runs, interval, was);
}

int Tune(const SimOptions& options, const GameContent& content) {
    std::string out = fmt::format("smallest move counts at which {} wins at least {:.0f}%, {} runs, seed {}\n",
                                  options.strategy, 100 * options.tuneRate, options.runs, options.seed);
    out += fmt::format("{:>5} {:>6} {:>8} {:>7} {:>10} {:>5}\n", "level", "moves", "wins", "win%", "95% range", "was");
    std::fputs(out.c_str(), stdout);
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        const LevelFile& file = content.levels[level - 1];
        // MoveTuner decides which move counts to try, starting from the level's own; each call
        // plays a whole batch with the same run numbers and seed, so only the move count differs
        // between batches.
        const MoveTuner::Answer answer = MoveTuner::Tune(options.tuneRate, file.Data->MoveCount, [&](int moves) {
            return PlayLevel(options, content, level, moves);
        });
        std::fputs(TuneLine(level, file.Data->MoveCount, answer).c_str(), stdout);
        // Tuning a level can take several batches, so its line is pushed out now and not held
        // until the end.
        std::fflush(stdout);
        if (!options.write || !answer.reached) continue;
        LevelFile tuned = file;
        // Copying a LevelFile copies only the pointer to its data. Without a separate LevelData
        // the new move count would also land in the loaded content.
        tuned.Data = std::make_shared<LevelData>(*file.Data);
        tuned.Data->MoveCount = answer.moveCount;
        if (const std::string error = LevelFileSave::Save(tuned, content); !error.empty()) {
            std::fprintf(stderr, "twirl-sim: %s\n", error.c_str());
            // Levels saved earlier in the loop keep their new move counts; the remaining ones are
            // not tuned.
            return 1;
        }
        std::printf("      wrote %s\n", LevelFileSave::PathOf(tuned).string().c_str());
    }
    return 0;
}

int Merge(const SimOptions& options) {
    std::vector<std::pair<std::string, std::string>> shards;
    for (const std::string& name : options.mergeFiles) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "twirl-sim: %s: cannot read\n", name.c_str());
            // One unreadable file ends the merge before anything is printed, so a report never
            // silently lacks a shard.
            return 2;
        }
        shards.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    try {
        const SimReport report = SimShard::Merge(shards);
        std::fputs((options.json ? report.Json() : report.Table()).c_str(), stdout);
    } catch (const SimShard::MergeError& e) {
        std::fprintf(stderr, "twirl-sim: %s\n", e.what());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = SimOptions::Parse(argc, argv, &error);
    if (!options) return Usage(error);
    // The whole command line has been parsed by now, so a bad flag next to --help still ends in
    // the usage error.
    if (options->help) {
        std::fputs(SimOptions::Usage(), stdout);
        return 0;
    }
    if (!options->mergeFiles.empty()) return Merge(*options);
    // Has to come before the content is loaded; LevelFileSave also builds its target paths from
    // this folder.
    if (!options->assetsDir.empty()) Zu::Data::AssetsFolder::SetPath(options->assetsDir);
    // The game's own log lines would drown the report.
    Engine::Log::SetSink([](std::string_view) {});
    try {
        // Loaded here first, so a content error stops the simulator before any thread starts.
        const std::shared_ptr<GameContent> content = GameBoot::LoadContent();
        // This bound is what lets Tune and PlayLevel index the levels without a check.
        // --from-level is exempt, since numbers past the end stand for the loop.
        if (!options->fromLevel && options->lastLevel > static_cast<int>(content->levels.size()))
            return Usage(fmt::format("--levels goes past the last level, {}", content->levels.size()));
        // A ContentError from a worker thread is rethrown by SimBatch::Play on this thread, so the
        // handler below covers the runs as well as the first load.
        return options->tuneRate > 0.0 ? Tune(*options, *content) : Play(*options, *content);
    } catch (const Zu::Data::ContentError& e) {
        std::fprintf(stderr, "twirl-sim: %s\n", e.what());
        return 2;
    }
}
