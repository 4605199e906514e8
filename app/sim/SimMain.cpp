#include <cstdio>
#include <memory>
#include <string>

#include "app/sim/LevelRun.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "engine/core/Log.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = SimOptions::Parse(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "twirl-sim: %s\n%s", error.c_str(), SimOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(SimOptions::Usage(), stdout);
        return 0;
    }
    if (!options->assetsDir.empty()) Zu::Data::AssetsFolder::SetPath(options->assetsDir);
    // The game's own log lines would drown the report.
    Engine::Log::SetSink([](std::string_view) {});

    SimReport report(options->strategy, options->seed, options->runs);
    try {
        std::shared_ptr<GameContent> content = GameBoot::LoadContent();
        if (!options->fromLevel && options->lastLevel > static_cast<int>(content->levels.size())) {
            std::fprintf(stderr, "twirl-sim: --levels goes past the last level, %zu\n%s", content->levels.size(),
                         SimOptions::Usage());
            return 2;
        }
        const int first = options->fromLevel ? options->fromLevel : options->firstLevel;
        const int last = options->fromLevel ? options->fromLevel : options->lastLevel;
        for (int level = first; level <= last; ++level) {
            for (int run = 0; run < options->runs; ++run) {
                // Fresh content for every run: the managers' assets keep one game's state.
                if (!content) content = GameBoot::LoadContent();
                const RunResult result = LevelRun::Play(std::move(content), level, run, options->seed, options->strategy);
                report.Add(options->fromLevel ? result.playedLevel : level, result);
            }
        }
    } catch (const Zu::Data::ContentError& e) {
        std::fprintf(stderr, "twirl-sim: %s\n", e.what());
        return 2;
    }
    std::fputs((options->json ? report.Json() : report.Table()).c_str(), stdout);
    return 0;
}
