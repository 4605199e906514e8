#include "tools/sounds/GameSounds.h"

#include "tools/sounds/SoundSynth.h"

namespace {

constexpr int kEffectRate = 48000;  // the mixer's own rate: effects play unresampled at pitch 1
constexpr int kMusicRate = 24000;   // the music always sounds through its low-pass
constexpr double kBeat = 60.0 / 72.0;

// Semitones from middle C.
constexpr int C4 = 0, D4 = 2, E4 = 4, F4 = 5, G4 = 7, A4 = 9, B4 = 11;
constexpr int C5 = 12, D5 = 14, E5 = 16, F5 = 17, G5 = 19, A5 = 21, C6 = 24, E6 = 28;
constexpr int Octave = 12;

double N(int semitones) { return SoundSynth::Note(semitones); }

SoundSynth::Voice Voice(std::vector<float> partials, double attack, double decay, double release,
                        double detune = 0.0) {
    return SoundSynth::Voice{std::move(partials), attack, decay, release, detune};
}

struct Chord {
    int bass;
    int pad[3];
};

struct MelodyNote {
    double beat;
    double beats;
    int note;
};

// I - vi - IV - V, two bars each.
const Chord kChords[] = {
    {C4 - Octave, {G4 - Octave, C4, E4}},
    {A4 - 2 * Octave, {A4 - Octave, C4, E4}},
    {F4 - 2 * Octave, {A4 - Octave, C4, F4}},
    {G4 - 2 * Octave, {G4 - Octave, B4 - Octave, D4}},
};

const MelodyNote kMelody[] = {
    {0, 1, E5},     {1, 1, G5},     {2, 0.5, E5},   {2.5, 0.5, D5}, {3, 1, C5},                     // C
    {4, 1.5, D5},   {5.5, 0.5, E5}, {6, 2, G5},                                                     // C
    {8, 1, A5},     {9, 0.5, G5},   {9.5, 0.5, E5}, {10, 1, C5},    {11, 1, E5},                    // Am
    {12, 2, D5},    {15, 0.5, C5},  {15.5, 0.5, D5},                                                // Am
    {16, 1, C5},    {17, 1, A4},    {18, 0.5, C5},  {18.5, 0.5, D5}, {19, 1, E5},                   // F
    {20, 1.5, A5},  {21.5, 0.5, G5}, {22, 2, F5},                                                   // F
    {24, 1, D5},    {25, 1, G5},    {26, 0.5, F5},  {26.5, 0.5, D5}, {27, 1, B4},                   // G
    {28, 2, D5},    {30, 1, G4},    {31, 1, B4},                                                    // G
};

}  // namespace

// A soft wooden knock, falling a fifth onto G.
std::shared_ptr<const Engine::AudioClip> GameSounds::Put() {
    SoundSynth s(kEffectRate, 0.2, false);
    s.AddNote(0.0, 0.19, N(D5), 0.8f, Voice({1.0f, 0.3f, 0.08f}, 0.002, 0.05, 0.04), N(G4));
    s.AddNote(0.0, 0.19, N(C4), 0.3f, Voice({1.0f}, 0.003, 0.06, 0.05));
    s.AddNoise(0.0, 0.03, 0.25f, 3000.0, 800.0, Voice({}, 0.001, 0.008, 0.01));
    s.Normalize(0.7f);
    return s.Clip("Put");
}

// A breathy swell rising from C to G.
std::shared_ptr<const Engine::AudioClip> GameSounds::Throw() {
    SoundSynth s(kEffectRate, 0.32, false);
    s.AddNoise(0.0, 0.31, 1.0f, 400.0, 5000.0, Voice({}, 0.12, 0.0, 0.18));
    s.AddNote(0.0, 0.31, N(C5), 0.35f, Voice({1.0f, 0.2f}, 0.03, 0.25, 0.15), N(G5));
    s.Normalize(0.55f);
    return s.Clip("Throw");
}

// A light tick: a high E over a short C.
std::shared_ptr<const Engine::AudioClip> GameSounds::ButtonClick() {
    SoundSynth s(kEffectRate, 0.08, false);
    s.AddNote(0.0, 0.07, N(E6), 0.6f, Voice({1.0f, 0.15f}, 0.0015, 0.012, 0.02));
    s.AddNote(0.0, 0.07, N(C5), 0.5f, Voice({1.0f, 0.3f}, 0.002, 0.02, 0.02));
    s.Normalize(0.5f);
    return s.Clip("ButtonClick");
}

// A bubble: a round tone sliding up an octave from C, with a tiny snap.
std::shared_ptr<const Engine::AudioClip> GameSounds::Pop() {
    SoundSynth s(kEffectRate, 0.16, false);
    s.AddNote(0.0, 0.15, N(C5), 1.0f, Voice({1.0f, 0.12f, 0.05f}, 0.003, 0.045, 0.04), N(C6));
    s.AddNoise(0.0, 0.012, 0.12f, 6000.0, 2000.0, Voice({}, 0.001, 0.0, 0.008));
    s.Normalize(0.7f);
    return s.Clip("Pop");
}

// Eight bars at 72 beats a minute: a warm pad, a plucked bass and a bell-like
// tune with a dotted-eighth echo, all wrapping round so the loop is seamless.
std::shared_ptr<const Engine::AudioClip> GameSounds::Music() {
    SoundSynth s(kMusicRate, 32 * kBeat, true);
    const auto pad = Voice({1.0f, 0.4f, 0.18f, 0.08f, 0.04f}, 1.5, 0.0, 2.0, 0.003);
    const auto bass = Voice({1.0f, 0.25f, 0.05f}, 0.03, 1.0, 0.3);
    const auto bell = Voice({1.0f, 0.08f, 0.2f, 0.0f, 0.05f}, 0.006, 0.55, 0.12);
    for (int c = 0; c < 4; ++c) {
        const double start = c * 8 * kBeat;
        for (int note : kChords[c].pad) s.AddNote(start - 0.2, 8 * kBeat + 1.2, N(note), 0.09f, pad);
        for (int half = 0; half < 4; ++half)
            s.AddNote(start + half * 2 * kBeat, 2 * kBeat * 0.95, N(kChords[c].bass), 0.22f, bass);
    }
    for (const MelodyNote& m : kMelody) s.AddNote(m.beat * kBeat, m.beats * kBeat + 0.4, N(m.note), 0.2f, bell);
    s.Echo(0.75 * kBeat, 0.35f, 0.3f);
    s.Normalize(0.5f);
    return s.Clip("Music");
}

// A bright chime: a fifth struck together, ringing out with a soft shimmer.
std::shared_ptr<const Engine::AudioClip> GameSounds::Star() {
    SoundSynth s(kEffectRate, 0.45, false);
    const auto chime = Voice({1.0f, 0.0f, 0.25f, 0.0f, 0.1f}, 0.003, 0.16, 0.12, 0.002);
    s.AddNote(0.0, 0.44, N(G5), 0.7f, chime);
    s.AddNote(0.0, 0.44, N(C6), 0.6f, chime);
    s.AddNoise(0.0, 0.02, 0.08f, 9000.0, 5000.0, Voice({}, 0.001, 0.0, 0.01));
    s.Normalize(0.6f);
    return s.Clip("Star");
}

// Two short low knocks, the second a semitone lower: time is running out.
std::shared_ptr<const Engine::AudioClip> GameSounds::Warning() {
    SoundSynth s(kEffectRate, 0.26, false);
    const auto knock = Voice({1.0f, 0.5f, 0.2f}, 0.002, 0.04, 0.03);
    s.AddNote(0.0, 0.1, N(E4), 0.8f, knock);
    s.AddNote(0.13, 0.12, N(E4 - 1), 0.8f, knock);
    s.Normalize(0.6f);
    return s.Clip("Warning");
}

std::vector<std::shared_ptr<const Engine::AudioClip>> GameSounds::All() {
    return {Put(), Throw(), ButtonClick(), Pop(), Music(), Star(), Warning()};
}
