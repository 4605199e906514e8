#pragma once
#include <string>

// The worker side of the level editor's "Simulate" in the browser: the
// page's web worker (web/simulation-worker.js) loads this same module with
// "--simulation-worker" and asks it for one run at a time, so a run may take
// as long as it takes while the editor's frames go on in the page.
//
// A request, as JSON: {"text": the edited level file, "file":
// "levels/Level3.json", "level": 3, "run": 0, "seed": "7", "strategy":
// "greedy"}. The answer: {"won": true, "moves": 14}, or {"error": the
// loader's or the run's message}. Each run is a fresh world on fresh content
// with the edited level in place of level `level` (one-based), as twirl-sim
// and the desktop editor play them, so a run's result is the same there.
class SimulationWorker {
public:
    static std::string Run(const std::string& request);
};
