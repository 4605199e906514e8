/*
 * Runs the editor's simulation in a web worker and collects the answers on the page's side. The
 * constructor registers the object under a new id and posts the job; each answer comes back
 * through the exported function to Answer, which finds the object by that id, records the run and
 * finishes after the last one. The destructor takes the id out again, so an answer still on its
 * way then finds nothing and is dropped.
 */
#include "app/web/WorkerSimulation.h"

#include <map>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "authoring/LevelFileWriter.h"

// In the page: one worker (web/simulation-worker.js) for every Simulate,
// made at the first. A worker that fails (it could not load) answers the
// simulation under way with the browser's message.
EM_JS(void, twirl_simulation_start, (int id, const char* job), {
    if (!Module.twirlSimulationWorker) {
        const worker = new Worker('simulation-worker.js');
        const answer = (id, strategy, text) =>
            Module.ccall('twirl_simulation_answer', null, ['number', 'number', 'string'], [id, strategy, text]);
        worker.onmessage = (event) => answer(event.data.id, event.data.strategy, event.data.answer);
        // An error event names no job, so the answer goes to the id started last, with strategy 0
        // just to fill the argument.
        worker.onerror = (event) => {
            event.preventDefault();
            const why = 'the simulation worker stopped: ' + (event.message || 'it could not load');
            answer(Module.twirlSimulationId, 0, JSON.stringify({error: why}));
        };
        Module.twirlSimulationWorker = worker;
    }
    Module.twirlSimulationId = id;
    Module.twirlSimulationWorker.postMessage({start: id, job: JSON.parse(UTF8ToString(job))});
});

EM_JS(void, twirl_simulation_stop, (int id), {
    if (Module.twirlSimulationWorker) Module.twirlSimulationWorker.postMessage({stop: id});
});

namespace {

using Json = nlohmann::json;

// The pointers are not owned: each object enters itself on construction and leaves on destruction.
std::map<int, WorkerSimulation*>& Running() {
    static std::map<int, WorkerSimulation*> running;
    return running;
}

// Ids start at 1 and are not used again, so a late answer cannot reach a newer simulation.
int NextId() {
    static int next = 0;
    return ++next;
}

}  // namespace

WorkerSimulation::WorkerSimulation(const LevelFile& edited, int level, int runs, std::uint64_t seed)
    : EditorSimulation(runs, edited.Data->MoveCount), id_(NextId()) {
    // Registered before the job is posted, so that every answer can find its object.
    Running()[id_] = this;
    Json strategies = Json::array();
    for (const char* strategy : kStrategies) strategies.push_back(strategy);
    const Json job{{"text", LevelFileWriter::Text(edited)},
                   {"file", edited.file},
                   {"level", level},
                   {"runs", runs},
                   {"seed", std::to_string(seed)},
                   {"strategies", strategies}};
    twirl_simulation_start(id_, job.dump().c_str());
}

WorkerSimulation::~WorkerSimulation() {
    Running().erase(id_);
    // A finished simulation has nothing left to stop in the worker.
    if (!Done()) twirl_simulation_stop(id_);
}

void WorkerSimulation::Answer(int id, int strategy, const std::string& answer) {
    const auto found = Running().find(id);
    if (found == Running().end()) return;
    WorkerSimulation& simulation = *found->second;
    if (simulation.Done()) return;
    // With false as the last argument a bad text gives a discarded value and no exception.
    const Json parsed = Json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || parsed.contains("error") || strategy < 0 || strategy >= kStrategyCount) {
        const std::string broken = "the simulation worker's answer is broken";
        // Shows the worker's own error if it sent one, otherwise the general message.
        simulation.Finish(parsed.is_object() ? parsed.value("error", broken) : broken);
        return;
    }
    RunResult result;
    result.won = parsed.value("won", false);
    result.moves = parsed.value("moves", 0);
    simulation.Record(strategy, result);
    // Answers are counted over all strategies together: 50 runs per strategy end after 50 times
    // kStrategyCount answers, in whatever order they come. The empty message stands for no error.
    if (++simulation.answered_ == simulation.RunsPerStrategy() * kStrategyCount) simulation.Finish({});
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void twirl_simulation_answer(int id, int strategy, const char* answer) {
    WorkerSimulation::Answer(id, strategy, answer);
}

}  // extern "C"
