/*
 * Drives the world with one fixed frame time, whether by frame count or by seconds.
 */
#include "tests/support/Harness.h"

namespace Engine {

Harness::Harness(std::uint64_t seed) : world_(WorldOptions{seed}) {}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Frame(kFrameTime);
}

void Harness::RunFor(double seconds) { world_.RunFor(seconds, kFrameTime); }

}  // namespace Engine
