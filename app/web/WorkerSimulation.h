#pragma once
#include <cstdint>
#include <string>

#include "app/editor/EditorSimulation.h"
#include "authoring/LevelFile.h"

// The editor's "Simulate" in the page: the browser build has no threads,
// so the runs go to a web worker running this same module
// (SimulationWorker), one run at a time; its answers come back between the
// editor's frames and are counted as they come.
class WorkerSimulation : public EditorSimulation {
public:
    WorkerSimulation(const LevelFile& edited, int level, int runs, std::uint64_t seed);
    // The worker drops the runs not yet played; a late answer is ignored.
    ~WorkerSimulation() override;

    // A worker's answer for simulation `id`: a run of kStrategies[strategy]
    // (SimulationWorker's answer JSON), or why it failed.
    static void Answer(int id, int strategy, const std::string& answer);

private:
    const int id_;
    int answered_ = 0;
};
