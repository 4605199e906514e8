#pragma once

namespace Engine {

// A second-order (12 dB per octave) Butterworth low-pass over interleaved
// stereo. Doubles inside: at low cut-offs the coefficients sit close to 1
// and single precision would colour the sound.
class BiquadLowpass {
public:
    // The highest cut-off, as a fraction of the sample rate.
    static constexpr double kHighestCutoff = 0.45;

    // Clamps the cut-off to [10 Hz, kHighestCutoff of the sample rate].
    void SetCutoff(double cutoffHz, double sampleRate);
    void Reset();
    void Process(float* stereo, int frames);

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_[2] = {0.0, 0.0};
    double z2_[2] = {0.0, 0.0};
};

}  // namespace Engine
