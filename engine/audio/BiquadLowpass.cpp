/*
 * Filters interleaved stereo in place, with one set of coefficients for both channels and separate
 * state for each. SetCutoff replaces only the coefficients, so the cut-off can change between
 * blocks while the sound goes on; Reset clears only the state.
 */
#include "engine/audio/BiquadLowpass.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kButterworthQ = 0.70710678118654752;
// Below this the filter state is inaudible; flushing it keeps denormals out
// of the audio thread when the input goes silent.
constexpr double kDenormalFloor = 1e-20;

double Flush(double v) { return std::fabs(v) < kDenormalFloor ? 0.0 : v; }
}  // namespace

void BiquadLowpass::SetCutoff(double cutoffHz, double sampleRate) {
    const double f = std::clamp(cutoffHz, 10.0, kHighestCutoff * sampleRate);
    const double w0 = 2.0 * kPi * f / sampleRate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * kButterworthQ);
    const double a0 = 1.0 + alpha;
    // Everything is divided by a0 here, so Process needs no division. A constant signal passes
    // with a gain of 1.
    b0_ = (1.0 - cosW) / 2.0 / a0;
    b1_ = (1.0 - cosW) / a0;
    b2_ = b0_;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

void BiquadLowpass::Reset() {
    z1_[0] = z1_[1] = 0.0;
    z2_[0] = z2_[1] = 0.0;
}

void BiquadLowpass::Process(float* stereo, int frames) {
    for (int c = 0; c < 2; ++c) {
        double z1 = z1_[c], z2 = z2_[c];
        for (int i = 0; i < frames; ++i) {
            const double x = stereo[2 * i + c];
            const double y = b0_ * x + z1;
            // z1 has to be updated before z2, because it needs the z2 left by the previous frame.
            z1 = b1_ * x - a1_ * y + z2;
            z2 = b2_ * x - a2_ * y;
            stereo[2 * i + c] = static_cast<float>(y);
        }
        z1_[c] = Flush(z1);
        z2_[c] = Flush(z2);
    }
}

}  // namespace Engine
