/*
 * Measures the rendered samples instead of the mixer's parameters. Rendering advances the audio
 * alone, while FramesWithSound moves the game and the audio on together, which the fades need in
 * order to be heard. Test clips have known shapes, such as constant, ramp or sine, so the level
 * expected at a sample can be worked out. The capture is cleared between phases so that a
 * measurement covers one phase only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "audio/SoundTableLoader.h"
#include "tests/game/audio/AudioRig.h"

// What the audio manager's sounds and fades do to the samples a device
// would play, through the capture backend.
namespace {

using namespace AudioRig;
using AudioTestSignals::Decibels;
using AudioTestSignals::Rms;
using AudioTestSignals::SoundingFrames;

constexpr int kPop = static_cast<int>(AudioID::Pop);
constexpr int kMusic = static_cast<int>(AudioID::Music);

// Effects on their own: the music is switched off.
class EffectsTest : public AudioTest {
protected:
    // Stored before Start, so the music is silent from the first sample and the capture can be
    // compared exactly with the effect alone.
    void SetUp() override { Store().SetInt("MusicState", 0); }
};

struct Play {
    const char* name;
    AudioID expected;
    std::function<void(AudioManager&)> play;
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.name; }

class PlaysTheClip : public EffectsTest, public ::testing::WithParamInterface<Play> {};

TEST_P(PlaysTheClip, OnceAtItsVolumeOnBothChannels) {
    Start();
    GetParam().play(*manager);
    // The 500 frames beyond the clip's length show that it ends: the count of sounding frames must
    // equal the clip's length and no more.
    capture.Render(kEffectFrames + 500);
    // The source plays at the entry's volume, and each play is scaled by it again.
    const float level = EffectLevel(GetParam().expected) * kEffectVolume * kEffectVolume;
    for (std::size_t i = 0; i < kEffectFrames; ++i) {
        ASSERT_FLOAT_EQ(capture.Left(i), level) << i;
        ASSERT_FLOAT_EQ(capture.Right(i), level) << i;
    }
    EXPECT_EQ(SoundingFrames(capture), kEffectFrames);
}

Play PlayOf(const char* name, AudioID id) {
    // The id is captured by value, because the function is called long after PlayOf has returned.
    return {name, id, [id](AudioManager& m) { m.PlayAudio(id); }};
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, PlaysTheClip,
    ::testing::Values(PlayOf("Put", AudioID::Put), PlayOf("Throw", AudioID::Throw),
                      PlayOf("ButtonClick", AudioID::ButtonClick), PlayOf("Pop", AudioID::Pop),
                      Play{"TestAudio", AudioID::ButtonClick,
                           [](AudioManager& m) {
                               // The test sound goes through its own id field and method, but must
                               // give the same samples as a direct play.
                               m.testAudioID = AudioID::ButtonClick;
                               m.PlayTestAudio();
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, QuickPlaysOverlap) {
    Start();
    manager->PlayAudio(AudioID::Put);
    capture.Render(1000);
    // Starts 1000 frames after the first play. Frame 500 therefore has one copy, frame 1500 both,
    // and a point 500 frames past the first clip's end just the second, which shows that a new
    // play does not cut the old one off.
    manager->PlayAudio(AudioID::Put);
    capture.Render(kEffectFrames);
    const float one = EffectLevel(AudioID::Put) * kEffectVolume * kEffectVolume;
    EXPECT_FLOAT_EQ(capture.Left(500), one);
    EXPECT_FLOAT_EQ(capture.Left(1500), 2 * one);
    EXPECT_FLOAT_EQ(capture.Left(kEffectFrames + 500), one);
}

TEST_F(EffectsTest, NothingPlaysBeforeInitialize) {
    // A bare manager without Initialize has no sources set up; the request must be ignored and not
    // fail.
    AudioManager idle;
    idle.PlayAudio(AudioID::Pop);
    capture.Render(1000);
    EXPECT_EQ(SoundingFrames(capture), 0u);
}

TEST_F(EffectsTest, StoredSoundOffIsSilentFromTheStart) {
    Store().SetInt("SoundFxState", 0);
    Start();
    manager->PlayAudio(AudioID::Pop);
    capture.Render(kEffectFrames);
    EXPECT_EQ(SoundingFrames(capture), 0u);
}

TEST_F(EffectsTest, SwitchingSoundOffFadesAPlayingSoundToSilence) {
    // A constant clip of two seconds outlasts the 36 frames up to the end of the fade, so a drop
    // in level comes from the fade and not from the clip.
    table.audioData[kPop].clip = AudioTestSignals::Constant(0.5f, 2 * AudioTestSignals::kRate);
    Start();
    manager->PlayAudio(AudioID::Pop);
    FramesWithSound(6);
    const double before = Rms(capture, 0, capture.frames());
    capture.Clear();

    settings.SetSoundFx(false);
    double last = before;
    for (int frame = 0; frame < 30; ++frame) {
        FramesWithSound(1);
        // Takes the samples of the newest frame alone; earlier, louder ones would hide the fall.
        const double now = Rms(capture, capture.frames() - kFrameSamples, capture.frames());
        // The tiny allowance is for rounding, so that two equal frames do not fail the check.
        EXPECT_LE(now, last + 1e-9) << "frame " << frame;
        last = now;
    }
    EXPECT_LT(last, before * 0.01) << "about -60 dB or less by the end of the fade";
    capture.Clear();
    FramesWithSound(2);  // the last gain step is smoothed over a few milliseconds
    capture.Clear();
    FramesWithSound(6);
    EXPECT_EQ(SoundingFrames(capture), 0u) << "-80 dB is silence";
}

TEST_F(AudioTest, MusicStartsAtOnceAndLoopsWithoutASeam) {
    Start();
    // The music starts muffled, which would change the sample values, so the filter is opened
    // before they are compared with the clip.
    manager->SetMusicLowpass(Engine::AudioMixer::kOpenCutoffHz);  // filter out of the way
    // Covers three full loops and part of a fourth. The index modulo the clip length gives the
    // expected sample, so a gap or a doubled sample at a seam would shift all that follow.
    capture.Render(3 * kMusicFrames + 500);
    for (std::size_t i = 0; i < capture.frames(); ++i)
        ASSERT_FLOAT_EQ(capture.Left(i), AudioTestSignals::RampValue(i % kMusicFrames, kMusicFrames) * kMusicVolume)
            << i;
}

TEST_F(AudioTest, StoredMusicOffSilencesTheMusicGroupOnly) {
    Store().SetInt("MusicState", 0);
    Start();
    capture.Render(5000);
    EXPECT_EQ(SoundingFrames(capture), 0u);
    manager->PlayAudio(AudioID::Put);
    capture.Render(100);
    // The effect begins at frame 5000, and frame 5050 lies inside the 100 frames just rendered.
    EXPECT_NE(capture.Left(5050), 0.0f) << "effects still play";
}

TEST_F(AudioTest, SwitchingMusicOffFadesItToSilence) {
    Start();
    manager->SetMusicLowpass(Engine::AudioMixer::kOpenCutoffHz);
    FramesWithSound(6);
    settings.SetMusic(false);
    // The fade takes 30 frames, and two more let the last gain step smooth out before the capture
    // is cleared and silence is measured.
    FramesWithSound(32);
    capture.Clear();
    FramesWithSound(6);
    EXPECT_EQ(SoundingFrames(capture), 0u);
}

// A 4 kHz tone as the music, measured with the filter settled.
class MusicFilterTest : public AudioTest {
protected:
    // The clip is replaced before Start, which hands the table's clips to the sources. At 4 kHz
    // the tone lies above the muffled cutoff of 100 Hz and below the open one of 5000 Hz.
    void SetUp() override { table.audioData[kMusic].clip = AudioTestSignals::Sine(4000.0, 0.5f); }

    double SettledLevel() {
        capture.Clear();
        // These 4800 frames are rendered but left out of the measurement, since the filter is
        // still settling on its new cutoff. The level is taken from the 9600 after them.
        capture.Render(4800);
        const std::size_t from = capture.frames();
        capture.Render(9600);
        return Rms(capture, from, capture.frames());
    }
};

TEST_F(MusicFilterTest, MuffledAt100HzIsAtLeast30dBBelowOpenAt5000Hz) {
    Start();
    ASSERT_EQ(MusicLowpass(), AudioManager::kLowpassMuffled);
    const double muffled = SettledLevel();
    manager->SetMusicLowpass(AudioManager::kLowpassOpen);
    const double open = SettledLevel();
    // Makes sure the tone can be heard at all when open, so the ratio compares a real signal.
    EXPECT_GT(open, 0.1);
    // 30 dB is a ratio of about 32 between the two amplitudes.
    EXPECT_GE(Decibels(open / muffled), 30.0);
}

TEST_F(MusicFilterTest, LevelStartOpensTheFilterOnTheSound) {
    Start();
    const double muffled = SettledLevel();
    Raise(EventTypes::LevelStart);
    // One second of fade and one frame more, so the filter has arrived before the level is
    // measured.
    Frames(61);
    EXPECT_GE(Decibels(SettledLevel() / muffled), 30.0);
}

TEST_F(MusicFilterTest, EffectsAreNotMuffledWithTheMusic) {
    Store().SetInt("MusicState", 0);
    table.audioData[kPop].clip = AudioTestSignals::Sine(4000.0, 0.5f);
    Start();
    ASSERT_EQ(MusicLowpass(), AudioManager::kLowpassMuffled);
    manager->PlayAudio(AudioID::Pop);
    capture.Render(24000);
    // The RMS of a sine is its peak divided by the square root of 2, here about 0.354. The volume
    // counts twice, once from the source and once from the play.
    const double expected = 0.5 / std::sqrt(2.0) * kEffectVolume * kEffectVolume;
    EXPECT_NEAR(Rms(capture, 0, 24000), expected, expected * 0.01);
}

TEST_F(AudioTest, TheShippedSoundsPlayMusicFromTheStartAndEffectsOnRequest) {
    // Replaces the rig's test sounds with the shipped ones before Start builds the sources from
    // the table.
    table = Zu::Managers::Audio::SoundTableLoader::Load();
    Start();
    FramesWithSound(30);
    const double music = Rms(capture, 0, capture.frames());
    EXPECT_GT(music, 1e-3) << "muffled, not silent";
    capture.Clear();
    manager->PlayAudio(AudioID::Pop);
    FramesWithSound(6);
    // The music goes on under the effect, so the level must be more than double that of the music
    // alone to show that the effect is heard.
    EXPECT_GT(Rms(capture, 0, capture.frames()), 2 * music);
}

}  // namespace
