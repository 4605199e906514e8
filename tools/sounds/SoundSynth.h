#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// A mono sketch pad for the game's own sounds: notes and noise are added
// into a buffer of fixed length, which then becomes a clip. A looping buffer
// wraps whatever runs past its end round to its start, so the loop has no
// seam; a one-off buffer drops it and fades its edges.
class SoundSynth {
public:
    // How a note sounds.
    struct Voice {
        std::vector<float> partials{1.0f};  // amplitude of harmonics 1, 2, ...
        double attack = 0.005;              // seconds, a raised-cosine rise
        double decay = 0.0;                 // exponential time constant; 0 holds
        double release = 0.02;              // seconds, a raised-cosine fall to 0 at the end
        double detune = 0.0;                // a second oscillator this fraction sharp, for width
    };

    SoundSynth(int rate, double seconds, bool loop);

    // glideTo: the frequency at the end, reached exponentially (0: no glide).
    void AddNote(double start, double duration, double hz, float gain, const Voice& voice, double glideTo = 0.0);
    // Noise through a one-pole low-pass whose cut-off moves from fromHz to toHz.
    void AddNoise(double start, double duration, float gain, double fromHz, double toHz, const Voice& envelope);
    // Repeats of the sound every delay seconds, each feedback times softer.
    void Echo(double delay, float feedback, float mix);
    // Scales the whole sound so that its loudest sample is peak.
    void Normalize(float peak);

    std::shared_ptr<const Engine::AudioClip> Clip(std::string name) const;

    static double Note(int semitonesFromMiddleC);

private:
    double Envelope(const Voice& voice, double t, double duration) const;
    void Add(std::int64_t frame, float value);

    int rate_;
    bool loop_;
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x9E3779B9u;
};
