#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommandQueue.h"

namespace Engine {

// A clip that queued commands or playing voices refer to. The mixer keeps it
// (and so the clip) until the audio thread has consumed every command naming
// it and no voice plays it any more, so the audio thread never frees memory.
// Uses are fixed slots (MixerControls::clipUses); a free one holds no clip.
struct AudioClipUse {
    std::shared_ptr<const AudioClip> clip;
    std::atomic<int> voices{0};        // changed by the audio thread only
    std::uint64_t lastCommand = 0;     // main thread: the command count after the last one naming it
};

// Everything the main thread and the audio thread share. The main thread
// writes the controls (latest value wins, nothing queues up) and pushes play
// requests; the audio thread reads the controls at every block. Slots are
// fixed, so neither side allocates while the other reads.
struct MixerControls {
    static constexpr int kMaxGroups = 16;
    static constexpr int kMaxSources = 128;
    static constexpr int kMaxVoices = 64;
    // Every clip a queued command names and every clip a voice plays, with
    // one to spare for the command being queued: never all taken.
    static constexpr std::size_t kMaxClipUses = AudioCommandQueue::kCapacity + kMaxVoices + 1;

    struct Group {
        std::atomic<bool> active{false};      // set last, once parent and the rest are written
        std::atomic<int> parent{0};           // a group made earlier; the master is its own
        std::atomic<float> gain{1.0f};        // linear
        std::atomic<bool> lowpass{false};
        std::atomic<float> cutoffHz{22000.0f};
    };

    struct Source {
        std::atomic<float> volume{1.0f};
        std::atomic<float> pitch{1.0f};
        std::atomic<bool> loop{false};
        std::atomic<int> group{0};
    };

    std::array<Group, kMaxGroups> groups;
    std::array<Source, kMaxSources> sources;
    AudioCommandQueue commands;
    std::array<AudioClipUse, kMaxClipUses> clipUses;
    std::atomic<std::uint64_t> renderedFrames{0};
};

}  // namespace Engine
