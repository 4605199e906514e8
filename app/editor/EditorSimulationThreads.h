#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

#include "app/editor/EditorSimulation.h"
#include "authoring/LevelFile.h"

// The editor's "Simulate" on the desktop: the runs on worker threads.
class EditorSimulationThreads : public EditorSimulation {
public:
    // Plays `runs` runs per strategy of level number `level` (one-based)
    // replaced by `edited`, with `threads` worker threads.
    EditorSimulationThreads(const LevelFile& edited, int level, int runs, std::uint64_t seed, int threads);
    // Stops the runs not yet started and waits for those under way.
    ~EditorSimulationThreads() override;

private:
    void Play();

    const LevelFile edited_;
    const int level_;
    const std::uint64_t seed_;
    const int threads_;
    std::atomic<bool> stop_{false};
    std::thread coordinator_;  // last: starts once everything above is ready
};
