#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioCommandQueue.h"
#include "engine/audio/BiquadLowpass.h"
#include "engine/audio/MixerControls.h"

namespace Engine {

// The audio thread's half of the mixer: the playing voices and the groups'
// filters and gains. It reads the shared controls and consumes the command
// queue and touches nothing else; every buffer it needs is allocated up front.
class AudioRenderer {
public:
    static constexpr int kMaxVoices = MixerControls::kMaxVoices;
    static constexpr int kBlockFrames = 256;
    // Gain changes and stops are spread over this many frames (5 ms at
    // 48 kHz) so that they do not click.
    static constexpr int kRampFrames = 240;

    AudioRenderer(MixerControls& controls, int sampleRate);

    // Fills frames of interleaved stereo.
    void Render(float* out, int frames);

private:
    struct Voice {
        AudioClipUse* use = nullptr;  // null while the voice is free
        int source = 0;
        bool oneShot = false;
        bool stopping = false;
        int fadeLeft = 0;
        double position = 0.0;  // in frames of the clip
        float volumeScale = 1.0f;
        float gain = 0.0f;
        std::uint64_t order = 0;
    };
    // What mixing a voice for one block reads from its source and clip.
    struct VoiceMix {
        bool loop = false;
        double step = 1.0;  // clip frames per output frame
        float target = 0.0f;
        std::size_t length = 0;
        std::size_t right = 0;  // the right channel's offset in a frame
        float* bus = nullptr;
    };
    struct GroupState {
        bool live = false;
        bool lowpass = false;
        float gain = 1.0f;
        float cutoffHz = 0.0f;
        BiquadLowpass filter;
    };

    void Apply(const AudioCommandQueue::Command& command);
    void StartVoice(const AudioCommandQueue::Command& command, bool oneShot);
    Voice& TakeVoice();
    void StopVoices(int source, bool oneShotsToo);
    void EndVoice(Voice& voice);
    void RefreshGroups();
    int RouteOf(int source) const;
    void RenderBlock(float* out, int frames);
    void MixVoice(Voice& voice, int frames);
    template <typename Sample>
    void MixFrames(Voice& voice, const Sample* data, const VoiceMix& mix, int frames);
    void MixGroups(float* out, int frames);
    void RunGroup(int group, int frames);
    float* Bus(int group) { return &buses_[static_cast<std::size_t>(group) * kBlockFrames * 2]; }

    MixerControls& controls_;
    double sampleRate_;
    std::array<Voice, kMaxVoices> voices_{};
    std::uint64_t nextOrder_ = 0;
    std::array<GroupState, MixerControls::kMaxGroups> groups_{};
    std::vector<float> buses_;
};

}  // namespace Engine
