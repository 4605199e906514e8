#pragma once
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/CaptureAudioBackend.h"

// Small signals and measurements shared by the audio tests.
namespace AudioTestSignals {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

inline std::shared_ptr<const Engine::AudioClip> Constant(float value, std::size_t frames, int rate = kRate) {
    return Engine::AudioClip::FromFloat("Constant", 1, rate, std::vector<float>(frames, value));
}

// Rises from 0.5 / frames to 0.5: every frame different, so a gap or a
// repeat shows.
inline float RampValue(std::size_t frame, std::size_t frames) {
    return 0.5f * static_cast<float>(frame + 1) / static_cast<float>(frames);
}

inline std::shared_ptr<const Engine::AudioClip> Ramp(std::size_t frames) {
    std::vector<float> data(frames);
    for (std::size_t i = 0; i < frames; ++i) data[i] = RampValue(i, frames);
    return Engine::AudioClip::FromFloat("Ramp", 1, kRate, std::move(data));
}

// A whole number of periods, so the clip loops without a seam.
inline std::shared_ptr<const Engine::AudioClip> Sine(double hz, float amplitude, double seconds = 1.0) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> data(frames);
    for (std::size_t i = 0; i < frames; ++i)
        data[i] = amplitude * static_cast<float>(std::sin(2.0 * kPi * hz * static_cast<double>(i) / kRate));
    return Engine::AudioClip::FromFloat("Sine", 1, kRate, std::move(data));
}

// Root mean square of the left channel over frames [from, to).
inline double Rms(const Engine::CaptureAudioBackend& capture, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(capture.Left(i)) * capture.Left(i);
    return std::sqrt(sum / static_cast<double>(to - from));
}

inline double Decibels(double ratio) { return 20.0 * std::log10(ratio); }

// Frames until the left channel falls silent for good.
inline std::size_t SoundingFrames(const Engine::CaptureAudioBackend& capture) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < capture.frames(); ++i)
        if (capture.Left(i) != 0.0f) last = i + 1;
    return last;
}

}  // namespace AudioTestSignals
