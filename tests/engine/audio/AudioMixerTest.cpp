/*
 * Plays short test signals through the mixer and checks the rendered samples, along with its
 * parameters, set-up errors and backends. A source feeds its group, a group feeds its parent up to
 * the master, and sound appears in the capture only when a test calls Render. Frame indexes run on
 * over successive Render calls, so frame 100 after Render(100) is the first frame of the next
 * call. Parameters are set by exposed name; a change before the first Render holds from frame 0,
 * while a later volume change is spread over a ramp.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CaptureAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace {

using namespace AudioTestSignals;
using Engine::AudioMixerParameter;
using Engine::AudioRenderer;

// The game's mixer: effects and music groups and their three parameters.
class AudioMixerTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the groups and sources exist.
    // Without the exposed names, SetFloat and GetFloat would return false.
    AudioMixerTest() {
        mixer.ExposeParameter("SoundVolume", sound, AudioMixerParameter::Volume);
        mixer.ExposeParameter("MusicVolume", music, AudioMixerParameter::Volume);
        mixer.ExposeParameter("MusicLowpass", music, AudioMixerParameter::LowpassCutoff);
        effects->SetOutputAudioMixerGroup(&sound);
        tune->SetOutputAudioMixerGroup(&music);
    }

    Engine::AudioSource* Speaker(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
    }

    // The clips are often only 100 frames long, so looping is what fills a longer render with an
    // unbroken level.
    void Loop(Engine::AudioSource* source, std::shared_ptr<const Engine::AudioClip> clip) {
        source->SetClip(std::move(clip));
        source->SetLoop(true);
        source->Play();
    }

    // Level of the last second rendered, the filter settled.
    double SettledRms(int frames = kRate) {
        // Only the second half of these frames is measured, which leaves the first half for glides
        // and the filter to settle. Counting back from capture.frames() lets a test call this
        // repeatedly and measure just the newest stretch.
        capture.Render(frames);
        return Rms(capture, capture.frames() - static_cast<std::size_t>(frames) / 2, capture.frames());
    }

    // Declaration order matters: the mixer reference comes from the world, and the capture and the
    // groups need the mixer. Destruction runs in reverse, so the capture goes before the mixer it
    // is attached to.
    Engine::World world;
    Engine::AudioMixer& mixer = world.audio();
    Engine::CaptureAudioBackend capture{mixer};
    Engine::AudioMixerGroup& sound = mixer.AddGroup("Sound");
    Engine::AudioMixerGroup& music = mixer.AddGroup("Music");
    Engine::AudioSource* effects = Speaker("Effects");
    Engine::AudioSource* tune = Speaker("Tune");
};

// A level in decibels and the amplitude factor it stands for, 10^(db / 20): -20 dB gives 0.1.
struct VolumeCase {
    float db;
    float gain;
};

class GroupVolume : public AudioMixerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(GroupVolume, IsAGainInDecibels) {
    ASSERT_TRUE(mixer.SetFloat("SoundVolume", GetParam().db));
    Loop(effects, Constant(0.25f, 100));
    capture.Render(1000);
    EXPECT_NEAR(capture.Left(500), 0.25f * GetParam().gain, 1e-5f);
    EXPECT_NEAR(capture.Right(500), 0.25f * GetParam().gain, 1e-5f);
}

// -80 dB is the floor and must give true silence. Its plain gain of 0.0001 would leave 0.25 *
// 0.0001 = 0.000025, which the 1e-5 tolerance rejects. -200 dB is clamped to the same floor.
INSTANTIATE_TEST_SUITE_P(Decibels, GroupVolume,
                         ::testing::Values(VolumeCase{0.0f, 1.0f}, VolumeCase{-6.0206f, 0.5f},
                                           VolumeCase{-20.0f, 0.1f}, VolumeCase{6.0206f, 2.0f},
                                           VolumeCase{-80.0f, 0.0f}, VolumeCase{-200.0f, 0.0f}));

TEST_F(AudioMixerTest, MinusEightyDecibelsSilencesOnlyItsGroup) {
    mixer.SetFloat("SoundVolume", -80.0f);
    Loop(effects, Constant(0.25f, 100));
    Loop(tune, Constant(0.125f, 100));
    capture.Render(1000);
    // Checked from frame 0, so the muted group may not even start with a short glide down from 0
    // dB.
    for (std::size_t i = 0; i < 1000; ++i) ASSERT_FLOAT_EQ(capture.Left(i), 0.125f) << i;
}

TEST_F(AudioMixerTest, VolumeChangeGlidesInsteadOfJumping) {
    Loop(effects, Constant(0.5f, 100));
    capture.Render(100);
    mixer.SetFloat("SoundVolume", -80.0f);
    capture.Render(1000);
    // Frame 100 is the first one after the change and must still be close to the old level. From
    // there the level may only fall; halfway down the ramp it is still above 0.2, and by the
    // ramp's end, give or take a frame, it is silent.
    EXPECT_NEAR(capture.Left(100), 0.5f, 0.01f);
    for (std::size_t i = 101; i < 1100; ++i) ASSERT_LE(capture.Left(i), capture.Left(i - 1)) << i;
    EXPECT_GT(capture.Left(100 + AudioRenderer::kRampFrames / 2), 0.2f);
    EXPECT_LE(SoundingFrames(capture), 100u + AudioRenderer::kRampFrames + 1);
}

TEST_F(AudioMixerTest, NestedGroupsMultiplyTheirGains) {
    Engine::AudioMixerGroup& jingles = mixer.AddGroup("Jingles", &music);
    mixer.ExposeParameter("JingleVolume", jingles, AudioMixerParameter::Volume);
    mixer.SetFloat("JingleVolume", -6.0206f);
    mixer.SetFloat("MusicVolume", -6.0206f);
    // Two halvings on the way to the master: 0.5 * 0.5 * 0.5 = 0.125.
    effects->SetOutputAudioMixerGroup(&jingles);
    Loop(effects, Constant(0.5f, 100));
    capture.Render(100);
    EXPECT_NEAR(capture.Left(50), 0.125f, 1e-5f);
    EXPECT_EQ(jingles.parent(), &music);
    EXPECT_EQ(music.parent(), &mixer.master());
}

TEST_F(AudioMixerTest, SourceWithoutGroupPlaysIntoTheMaster) {
    // With both groups silenced, whatever is heard can only have reached the master directly.
    mixer.SetFloat("SoundVolume", -80.0f);
    mixer.SetFloat("MusicVolume", -80.0f);
    Engine::AudioSource* plain = Speaker("Plain");
    plain->PlayOneShot(Constant(0.5f, 100));
    capture.Render(100);
    EXPECT_FLOAT_EQ(capture.Left(50), 0.5f);
}

TEST_F(AudioMixerTest, ParametersReadBackTheirValuesClamped) {
    // A start value that is no default shows that GetFloat really writes its result.
    float value = 123.0f;
    ASSERT_TRUE(mixer.GetFloat("SoundVolume", value));
    EXPECT_EQ(value, 0.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicLowpass", value));
    EXPECT_EQ(value, Engine::AudioMixer::kOpenCutoffHz);

    // Values out of range are clamped, not refused: volumes to -80..20 dB, cutoffs to 10..22000
    // Hz.
    const struct {
        const char* name;
        float set, read;
    } cases[] = {{"SoundVolume", -40.0f, -40.0f}, {"SoundVolume", -200.0f, -80.0f}, {"MusicVolume", 50.0f, 20.0f},
                 {"MusicLowpass", 100.0f, 100.0f}, {"MusicLowpass", 1e6f, 22000.0f}, {"MusicLowpass", 0.0f, 10.0f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer.SetFloat(c.name, c.set));
        ASSERT_TRUE(mixer.GetFloat(c.name, value));
        EXPECT_EQ(value, c.read) << c.name << " set to " << c.set;
    }
}

TEST_F(AudioMixerTest, UnexposedNamesAreRefusedAndChangeNothing) {
    float value = 7.0f;
    // The master group exists, but nothing exposed a parameter of it under this name.
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -80.0f));
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", value));
    EXPECT_EQ(value, 7.0f);
    effects->PlayOneShot(Constant(0.5f, 100));
    capture.Render(10);
    EXPECT_FLOAT_EQ(capture.Left(5), 0.5f);
}

TEST_F(AudioMixerTest, BadSetUpIsRefused) {
    Engine::AudioMixer other;
    // A parameter name can be exposed once, and a group or parent has to belong to the same mixer.
    EXPECT_THROW(mixer.ExposeParameter("SoundVolume", music, AudioMixerParameter::Volume), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeParameter("Elsewhere", other.master(), AudioMixerParameter::Volume),
                 std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Orphan", &other.master()), std::invalid_argument);
    EXPECT_THROW(Engine::AudioMixer{1000}, std::invalid_argument);
    // Starts at 3 because the master, Sound and Music count towards the limit. The refused Orphan
    // must not have taken a place, or this loop would throw too early. The repeated name shows
    // that group names need not be unique.
    for (int i = 3; i < Engine::MixerControls::kMaxGroups; ++i) mixer.AddGroup("Filler");
    EXPECT_THROW(mixer.AddGroup("OneTooMany"), std::runtime_error);
}

TEST_F(AudioMixerTest, FindsGroupsByName) {
    EXPECT_EQ(mixer.FindGroup("Music"), &music);
    EXPECT_EQ(mixer.FindGroup("Master"), &mixer.master());
    EXPECT_EQ(mixer.FindGroup("Voices"), nullptr);
}

// A tone, a cutoff and the band its loss must fall in; a slightly negative minimum allows for
// measuring error.
struct LowpassCase {
    double toneHz;
    float cutoffHz;
    double minLossDb;
    double maxLossDb;
};

class Lowpass : public AudioMixerTest, public ::testing::WithParamInterface<LowpassCase> {};

TEST_P(Lowpass, AttenuatesByHowFarTheToneIsAboveTheCutoff) {
    const LowpassCase c = GetParam();
    mixer.SetFloat("MusicLowpass", c.cutoffHz);
    Loop(tune, Sine(c.toneHz, 0.5f));
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354. The minus sign turns a
    // drop in level into a positive loss.
    const double lossDb = -Decibels(SettledRms() / (0.5 / std::sqrt(2.0)));
    EXPECT_GE(lossDb, c.minLossDb);
    EXPECT_LE(lossDb, c.maxLossDb);
}

// The last case lies 40 times above its cutoff. A first-order filter would lose only about 32 dB
// there, so the minimum of 50 demands a steeper one.
INSTANTIATE_TEST_SUITE_P(TonesAndCutoffs, Lowpass,
                         ::testing::Values(LowpassCase{200, 5000, -0.1, 0.1}, LowpassCase{4000, 22000, -0.1, 0.1},
                                           LowpassCase{4000, 5000, 0.5, 3.0}, LowpassCase{50, 100, -0.1, 1.0},
                                           LowpassCase{4000, 100, 50.0, 200.0}));

TEST_F(AudioMixerTest, MuffledMusicLosesAtLeastThirtyDecibelsMoreOfA4kHzTone) {
    Loop(tune, Sine(4000, 0.5f));
    mixer.SetFloat("MusicLowpass", 5000.0f);
    // The same loop plays on through both measurements, so the cutoff is the only thing that
    // differs.
    const double open = SettledRms();
    mixer.SetFloat("MusicLowpass", 100.0f);
    const double muffled = SettledRms();
    EXPECT_GE(Decibels(open / muffled), 30.0);
}

TEST_F(AudioMixerTest, MusicLowpassLeavesTheEffectsAlone) {
    mixer.SetFloat("MusicLowpass", 100.0f);
    Loop(effects, Sine(4000, 0.5f));
    EXPECT_NEAR(SettledRms(), 0.5 / std::sqrt(2.0), 1e-3);
}

TEST_F(AudioMixerTest, DspTimeCountsRenderedSound) {
    // The clock advances by frames rendered, not by time passed: a tenth of kRate frames is 0.1
    // seconds.
    capture.Render(kRate / 10);
    EXPECT_DOUBLE_EQ(mixer.dspTime(), 0.1);
}

TEST_F(AudioMixerTest, OneBackendAtATime) {
    // The fixture's capture already holds this mixer.
    EXPECT_THROW(Engine::NullAudioBackend{mixer}, std::logic_error);
    Engine::AudioMixer other;
    { Engine::CaptureAudioBackend first{other}; }
    // The first backend ended with its block, which freed the mixer for another.
    EXPECT_NO_THROW(Engine::CaptureAudioBackend{other});
}

// A mixer that outlives the World, so the sources that move to it go first.
class TwoMixers : public ::testing::Test {
protected:
    Engine::AudioMixer other;
    Engine::World world;
    Engine::AudioSource* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
};

TEST_F(TwoMixers, SourceFollowsItsGroupToAnotherMixer) {
    Engine::CaptureAudioBackend home{world.audio()};
    Engine::CaptureAudioBackend away{other};
    // The group is set before the play, so the one-shot goes to the other mixer and all 100 of its
    // frames sound there.
    source->SetOutputAudioMixerGroup(&other.AddGroup("Away"));
    source->PlayOneShot(Constant(0.5f, 100));
    home.Render(100);
    away.Render(100);
    EXPECT_EQ(SoundingFrames(home), 0u);
    EXPECT_EQ(SoundingFrames(away), 100u);
}

TEST_F(TwoMixers, NullBackendDropsWhatItNeverRenders) {
    Engine::NullAudioBackend silent{other};
    source->SetOutputAudioMixerGroup(&other.master());
    // Nothing empties the queue, so the first kCapacity plays fill it and the remaining 44 are
    // dropped and counted, on this mixer alone.
    const int plays = static_cast<int>(Engine::AudioCommandQueue::kCapacity) + 44;
    for (int i = 0; i < plays; ++i) source->PlayOneShot(Constant(0.5f, 100));
    EXPECT_EQ(other.droppedCommands(), 44u);
    EXPECT_EQ(world.audio().droppedCommands(), 0u);
}

}  // namespace
