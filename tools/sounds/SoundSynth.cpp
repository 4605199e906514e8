/*
 * Builds sounds sample by sample in one mono float buffer. The constructor fixes its length,
 * AddNote and AddNoise mix shaped sources into it through Add, and Echo and Normalize then rework
 * the whole buffer in place. Their order matters: Echo repeats only what is already there, and
 * anything added after Normalize can exceed the chosen peak. Clip copies the result out, so the
 * buffer itself stays as it was.
 */
#include "tools/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// 0 at x = 0 rising smoothly to 1 at x = 1.
double Rise(double x) { return x >= 1.0 ? 1.0 : 0.5 - 0.5 * std::cos(kPi * std::max(x, 0.0)); }
}  // namespace

SoundSynth::SoundSynth(int rate, double seconds, bool loop)
    : rate_(rate), loop_(loop), samples_(static_cast<std::size_t>(std::llround(seconds * rate)), 0.0f) {}

double SoundSynth::Note(int semitonesFromMiddleC) { return 261.6255653 * std::pow(2.0, semitonesFromMiddleC / 12.0); }

// Attack and release multiply, so a note shorter than the two together never reaches full level.
// Both must be above 0: an attack of 0 would give 0/0 at t = 0.
double SoundSynth::Envelope(const Voice& voice, double t, double duration) const {
    double level = Rise(t / voice.attack) * Rise((duration - t) / voice.release);
    if (voice.decay > 0.0) level *= std::exp(-t / voice.decay);
    return level;
}

void SoundSynth::Add(std::int64_t frame, float value) {
    const auto size = static_cast<std::int64_t>(samples_.size());
    // In C++ the remainder of a negative number is negative, hence the added size. The music's
    // first pad starts at -0.2 s, frame -4800 of 640000, and lands on 635200.
    if (loop_) frame = ((frame % size) + size) % size;
    if (frame >= 0 && frame < size) samples_[static_cast<std::size_t>(frame)] += value;
}

void SoundSynth::AddNote(double start, double duration, double hz, float gain, const Voice& voice, double glideTo) {
    const auto first = static_cast<std::int64_t>(std::llround(start * rate_));
    const auto frames = static_cast<std::int64_t>(duration * rate_);
    const double ratio = glideTo > 0.0 ? glideTo / hz : 1.0;
    double phase = 0.0, phase2 = 0.0;
    for (std::int64_t i = 0; i <= frames; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // The glide is even in pitch, not in hertz: an octave from 523 Hz passes about 740 Hz
        // halfway.
        const double f = hz * std::pow(ratio, t / duration);
        double value = 0.0;
        for (std::size_t k = 0; k < voice.partials.size(); ++k) {
            const double harmonic = static_cast<double>(k + 1);
            // Partials near half the sample rate would fold back as false tones. At 48000 Hz the
            // limit is 21600 Hz; later partials are higher still, so the loop can stop.
            if (f * harmonic * (1.0 + voice.detune) > 0.45 * rate_) break;
            value += voice.partials[k] * std::sin(harmonic * phase);
            if (voice.detune > 0.0) value += voice.partials[k] * std::sin(harmonic * phase2);
        }
        if (voice.detune > 0.0) value *= 0.5;
        Add(first + i, static_cast<float>(gain * Envelope(voice, t, duration) * value));
        // Phase is accumulated because the frequency changes during a glide; computing it as f * t
        // would bend the pitch wrongly. Wrapping at a full turn is inaudible since the harmonics
        // are whole multiples.
        phase = std::fmod(phase + kTwoPi * f / rate_, kTwoPi);
        phase2 = std::fmod(phase2 + kTwoPi * f * (1.0 + voice.detune) / rate_, kTwoPi);
    }
}

void SoundSynth::AddNoise(double start, double duration, float gain, double fromHz, double toHz,
                          const Voice& envelope) {
    const auto first = static_cast<std::int64_t>(std::llround(start * rate_));
    const auto frames = static_cast<std::int64_t>(duration * rate_);
    double smooth = 0.0;
    for (std::int64_t i = 0; i <= frames; ++i) {
        const double t = static_cast<double>(i) / rate_;
        noiseState_ = noiseState_ * 1664525u + 1013904223u;  // fixed seed: the files come out the same every time
        // The upper 24 bits become a value from -1 to just below 1.
        const double white = static_cast<double>(noiseState_ >> 8) / 8388608.0 - 1.0;
        // Both cut-offs must be above 0. A sweep from 400 to 5000 Hz is at about 1414 Hz halfway.
        const double cutoff = fromHz * std::pow(toHz / fromHz, t / duration);
        smooth += (1.0 - std::exp(-kTwoPi * cutoff / rate_)) * (white - smooth);
        Add(first + i, static_cast<float>(gain * Envelope(envelope, t, duration) * smooth));
    }
}

void SoundSynth::Echo(double delay, float feedback, float mix) {
    // For a loop the delay must not exceed the buffer, or the index below would underflow. The
    // music's 0.625 s at 24000 Hz is 15000 samples.
    const auto d = static_cast<std::size_t>(std::llround(delay * rate_));
    const std::size_t n = samples_.size();
    std::vector<float> wet(samples_);
    // A loop goes round twice, so the echoes of its end sound over its start.
    const int passes = loop_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            if (i < d && !loop_) continue;
            wet[i] = samples_[i] + feedback * wet[(i + n - d) % n];
        }
    // wet minus dry leaves the echoes alone, so the dry sound keeps its level. With feedback 0.35
    // and mix 0.3 the first repeat is at 0.105.
    for (std::size_t i = 0; i < n; ++i) samples_[i] += mix * (wet[i] - samples_[i]);
}

void SoundSynth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer has no peak to scale by; this avoids dividing by zero.
    if (loudest == 0.0f) return;
    for (float& s : samples_) s *= peak / loudest;
}

std::shared_ptr<const Engine::AudioClip> SoundSynth::Clip(std::string name) const {
    std::vector<float> out(samples_);
    if (!loop_) {
        // Whatever the notes do, a one-off starts and ends at silence.
        const std::size_t edge = std::min(out.size() / 2, static_cast<std::size_t>(rate_ / 500));
        // The fade lasts 96 samples at 48000 Hz. Capping it at half the clip keeps the two fades
        // from overlapping.
        for (std::size_t i = 0; i < edge; ++i) {
            const auto level = static_cast<float>(Rise(static_cast<double>(i) / static_cast<double>(edge)));
            out[i] *= level;
            out[out.size() - 1 - i] *= level;
        }
    }
    return Engine::AudioClip::FromFloat(std::move(name), 1, rate_, std::move(out));
}
