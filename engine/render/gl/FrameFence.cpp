#include "engine/render/gl/FrameFence.h"

#include <cstdint>

namespace Engine {

namespace {
// A stuck driver must not freeze the game: after this long the frame goes on.
constexpr std::uint64_t kMostWaitNs = 1'000'000'000;
}  // namespace

FrameFence::~FrameFence() { Release(); }

void FrameFence::Mark() {
    Release();
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void FrameFence::WaitForLast() {
    if (!fence_) return;
    glClientWaitSync(fence_, GL_SYNC_FLUSH_COMMANDS_BIT, kMostWaitNs);
    Release();
}

void FrameFence::Release() {
    if (fence_) glDeleteSync(fence_);
    fence_ = nullptr;
}

}  // namespace Engine
