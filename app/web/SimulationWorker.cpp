/*
 * Plays one simulation run for a JSON request and answers in JSON. Run loads the content, puts the
 * edited level in its place, plays it and returns the result; the exported C function hands the
 * text across to JavaScript. Standard exceptions thrown on the way become an "error" answer, so
 * the caller reads a message and the module can take the next request.
 */
#include "app/web/SimulationWorker.h"

#include <cstdint>
#include <exception>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "app/sim/LevelFileSave.h"
#include "app/sim/LevelRun.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"

namespace {

using Json = nlohmann::json;

}  // namespace

std::string SimulationWorker::Run(const std::string& request) {
    try {
        const Json asked = Json::parse(request);
        const int level = asked.at("level").get<int>();
        std::shared_ptr<GameContent> content = GameBoot::LoadContent();
        // Levels count from one, so this check must come before the index level - 1 below.
        if (level < 1 || level > static_cast<int>(content->levels.size()))
            return Json{{"error", "no level " + std::to_string(level)}}.dump();
        content->levels[level - 1] =
            LevelFileSave::Read(asked.at("text").get<std::string>(), asked.at("file").get<std::string>(), *content);
        // The seed travels as text because a JavaScript number holds integers exactly only up to
        // 2^53; text that is no number throws and ends as an error answer.
        const std::uint64_t seed = std::stoull(asked.at("seed").get<std::string>());
        const RunResult result = LevelRun::Play(std::move(content), level, asked.at("run").get<int>(), seed,
                                                asked.at("strategy").get<std::string>());
        return Json{{"won", result.won}, {"moves", result.moves}}.dump();
    } catch (const std::exception& e) {
        return Json{{"error", e.what()}}.dump();
    }
}

extern "C" {

// What it returns stays valid until the next call; ccall copies it.
EMSCRIPTEN_KEEPALIVE const char* twirl_simulation_run(const char* request) {
    static std::string kept;
    kept = SimulationWorker::Run(request);
    return kept.c_str();
}

}  // extern "C"
