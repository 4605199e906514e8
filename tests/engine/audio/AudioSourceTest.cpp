/*
 * Plays short generated clips through a source and checks the mixed output frame by frame. Each
 * test gets a fresh world, a capture backend on that world's mixer and one speaker object carrying
 * the source. Requests such as Play, PlayOneShot and Stop take audible effect in the next
 * capture.Render, so the order of requests and renders fixes the frame at which a sound begins or
 * fades. Expected lengths come from SoundingFrames, expected levels from the constant and ramp
 * signals.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CaptureAudioBackend.h"
#include "engine/audio/MixerControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace {

using namespace AudioTestSignals;
using Engine::AudioRenderer;

class AudioSourceTest : public ::testing::Test {
protected:
    // Declaration order matters: the capture needs the world's mixer when it is built, and the
    // source needs the speaker. Destruction runs the other way, so the capture goes before the
    // mixer it reads from.
    Engine::World world;
    Engine::CaptureAudioBackend capture{world.audio()};
    Engine::GameObject* speaker = Engine::GameObject::Create("Speaker");
    Engine::AudioSource* source = speaker->AddComponent<Engine::AudioSource>();
};

class SourceVolume : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

TEST_P(SourceVolume, ScalesEverySampleOnBothChannels) {
    const float volume = GetParam();
    source->SetVolume(volume);
    source->SetClip(Ramp(100));
    source->Play();
    capture.Render(100);
    for (std::size_t i = 0; i < 100; ++i) {
        // For volume 0.5, frame 49 of the ramp is 0.25 and must come out as 0.125. The clip has
        // one channel, so the right side has to carry the same value as the left.
        EXPECT_FLOAT_EQ(capture.Left(i), RampValue(i, 100) * volume) << i;
        EXPECT_FLOAT_EQ(capture.Right(i), capture.Left(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, SourceVolume, ::testing::Values(1.0f, 0.5f, 0.25f, 0.0f));

TEST_F(AudioSourceTest, VolumeIsClampedBetweenZeroAndOne) {
    source->SetVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, StereoClipKeepsItsChannels) {
    // Samples are interleaved left, right: two frames, each 0.5 on the left and -0.25 on the
    // right.
    source->SetClip(Engine::AudioClip::FromFloat("Stereo", 2, kRate, {0.5f, -0.25f, 0.5f, -0.25f}));
    source->Play();
    capture.Render(2);
    EXPECT_FLOAT_EQ(capture.Left(1), 0.5f);
    EXPECT_FLOAT_EQ(capture.Right(1), -0.25f);
}

TEST_F(AudioSourceTest, ClipEndsInSilenceWithoutLoop) {
    source->SetClip(Constant(0.5f, 300));
    source->Play();
    // Renders well past the 300 frames of the clip, so that a clip that repeated or held its last
    // value would be counted.
    capture.Render(1000);
    EXPECT_EQ(SoundingFrames(capture), 300u);
}

TEST_F(AudioSourceTest, LoopWrapsWithoutGapOrRepeat) {
    source->SetClip(Ramp(100));
    source->SetLoop(true);
    source->Play();
    capture.Render(350);
    // Frame 99 is the peak, 0.5, and frame 100 must already be the first ramp value, 0.005. A
    // silent or doubled frame at the seam would shift every later comparison.
    for (std::size_t i = 0; i < 350; ++i) EXPECT_FLOAT_EQ(capture.Left(i), RampValue(i % 100, 100)) << i;
}

TEST_F(AudioSourceTest, OverlappingOneShotsSum) {
    // This one covers frames 0 to 399. The second starts after 100 rendered frames and covers 100
    // to 499, so the probes at 50, 200 and 450 hit the first alone, both, and the second alone.
    source->PlayOneShot(Constant(0.2f, 400));
    capture.Render(100);
    source->PlayOneShot(Constant(0.3f, 400), 0.5f);
    capture.Render(500);
    EXPECT_FLOAT_EQ(capture.Left(50), 0.2f);
    EXPECT_FLOAT_EQ(capture.Left(200), 0.2f + 0.15f);  // both, the second at half volume
    EXPECT_FLOAT_EQ(capture.Left(450), 0.15f);         // the first has ended
    EXPECT_EQ(SoundingFrames(capture), 500u);
}

TEST_F(AudioSourceTest, OneShotsSumWithTheSourceClipAndShareItsVolume) {
    source->SetVolume(0.5f);
    source->SetClip(Constant(0.4f, 1000));
    source->Play();
    source->PlayOneShot(Constant(0.4f, 1000), 0.5f);
    capture.Render(10);
    // The clip gives 0.4 * 0.5 = 0.2, and the one-shot is scaled by both the source volume and its
    // own, giving 0.1; the sum is 0.3.
    EXPECT_FLOAT_EQ(capture.Left(5), 0.4f * 0.5f + 0.4f * 0.5f * 0.5f);
}

struct RateCase {
    float pitch;
    int clipRate;
    // Equals 1000 * (kRate / clipRate) / pitch. A clip at half the rate played at pitch 2 advances
    // one clip frame per output frame, so it lasts 1000 again.
    std::size_t expectedFrames;  // for a clip of 1000 frames
};

class PlaybackRate : public AudioSourceTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(PlaybackRate, SetsHowLongTheClipLasts) {
    const RateCase c = GetParam();
    source->SetPitch(c.pitch);
    source->SetClip(Constant(0.5f, 1000, c.clipRate));
    source->Play();
    // Longer than the slowest case, 2000 frames, so the end of the clip is inside the capture.
    capture.Render(5000);
    EXPECT_EQ(SoundingFrames(capture), c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(PitchAndClipRate, PlaybackRate,
                         ::testing::Values(RateCase{1.0f, kRate, 1000}, RateCase{2.0f, kRate, 500},
                                           RateCase{0.5f, kRate, 2000}, RateCase{1.0f, kRate / 2, 2000},
                                           RateCase{2.0f, kRate / 2, 1000}));

TEST_F(AudioSourceTest, PitchChangeReachesOneShotsAlreadyPlaying) {
    source->PlayOneShot(Constant(0.5f, 1000));
    capture.Render(200);
    source->SetPitch(2.0f);
    // The first 200 clip frames went by at normal speed. The remaining 800 are read two at a time
    // and last 400 output frames.
    capture.Render(1000);
    EXPECT_EQ(SoundingFrames(capture), 200u + 400u);
}

TEST_F(AudioSourceTest, NegativePitchHoldsTheSoundStill) {
    source->SetPitch(-1.0f);
    source->SetClip(Ramp(100));
    source->Play();
    capture.Render(50);
    // Even the fiftieth output frame is still the first ramp value, 0.005: the position neither
    // runs backwards nor moves on.
    EXPECT_FLOAT_EQ(capture.Left(49), RampValue(0, 100));
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndLeavesOneShots) {
    source->SetClip(Ramp(1000));
    source->Play();
    source->PlayOneShot(Constant(0.25f, 2000));
    capture.Render(500);
    source->Play();
    capture.Render(1000);
    // Once the old play has faded out, the new one runs from its start over the one-shot.
    const std::size_t at = 500 + AudioRenderer::kRampFrames + 10;
    // The restarted ramp counts from frame 500, hence at - 500. Sampling before the fade of the
    // old play is over would add a remnant of it to the sum.
    EXPECT_FLOAT_EQ(capture.Left(at), RampValue(at - 500, 1000) + 0.25f);
}

TEST_F(AudioSourceTest, StopFadesEverySoundOutWithoutAClick) {
    source->SetClip(Constant(0.5f, 100));
    // Looping keeps the 100-frame clip from ending by itself at the frame where Stop takes effect,
    // so the fall measured below comes from the fade.
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Constant(0.25f, 10000));
    capture.Render(100);
    source->Stop();
    capture.Render(1000);
    // The first frame after Stop is still close to 0.5 + 0.25. From there the level may only fall
    // or stay, and the last non-zero frame is the final one of the ramp.
    EXPECT_NEAR(capture.Left(100), 0.75f, 0.01f);
    for (std::size_t i = 101; i < 100 + AudioRenderer::kRampFrames; ++i)
        EXPECT_LE(capture.Left(i), capture.Left(i - 1)) << i;
    EXPECT_EQ(SoundingFrames(capture), 100u + AudioRenderer::kRampFrames);
}

TEST_F(AudioSourceTest, InactiveOrDisabledSourcePlaysNothing) {
    source->SetClip(Constant(0.5f, 100));
    speaker->SetActive(false);
    // Asked for while the object is inactive, this play is dropped and not kept for later:
    // reactivating the object on the next line must not start it. The one-shot then tests the
    // disabled component on an active object.
    source->Play();
    speaker->SetActive(true);
    source->SetEnabled(false);
    source->PlayOneShot(Constant(0.5f, 100));
    capture.Render(200);
    EXPECT_EQ(SoundingFrames(capture), 0u);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSource) {
    source->SetClip(Constant(0.5f, 100));
    source->SetLoop(true);
    source->Play();
    capture.Render(100);
    speaker->SetActive(false);
    capture.Render(1000);
    // Deactivation ends the loop with the same fade as Stop, not with a hard cut at frame 100.
    EXPECT_EQ(SoundingFrames(capture), 100u + AudioRenderer::kRampFrames);
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent) {
    source->SetClip(Constant(0.5f, 100));
    source->SetLoop(true);
    source->Play();
    capture.Render(100);
    // Both speaker and source dangle from here on, so the rest of the test touches the capture
    // alone.
    Engine::DestroyImmediate(speaker);
    capture.Render(1000);
    EXPECT_EQ(SoundingFrames(capture), 100u + AudioRenderer::kRampFrames);
}

TEST_F(AudioSourceTest, PlayWithoutClipDoesNothing) {
    source->Play();
    source->PlayOneShot(nullptr);
    capture.Render(100);
    EXPECT_EQ(SoundingFrames(capture), 0u);
}

TEST_F(AudioSourceTest, MoreOneShotsThanVoicesCutTheOldestOff) {
    for (int i = 0; i < AudioRenderer::kMaxVoices + 1; ++i) {
        // One-shot i starts at frame i and lasts 100 + i frames, so it ends at 2 * i + 100. The
        // last one started is therefore also the last to end, which gives the total checked below.
        source->PlayOneShot(Constant(0.001f, 100 + static_cast<std::size_t>(i)));
        capture.Render(1);
    }
    capture.Render(400);
    // The first one-shot (100 frames from frame 0) was replaced by the last
    // one, so no more than kMaxVoices ever sound together.
    EXPECT_NEAR(capture.Left(AudioRenderer::kMaxVoices), 0.001f * AudioRenderer::kMaxVoices, 1e-5f);
    EXPECT_EQ(SoundingFrames(capture), static_cast<std::size_t>(AudioRenderer::kMaxVoices) + 100u +
                                           static_cast<std::size_t>(AudioRenderer::kMaxVoices));
}

TEST_F(AudioSourceTest, LoudSumIsClippedToFullScale) {
    for (int i = 0; i < 4; ++i) source->PlayOneShot(Constant(0.5f, 100));
    capture.Render(10);
    // Four times 0.5 adds up to 2.0 before the limit.
    EXPECT_EQ(capture.Left(5), 1.0f);
}

// Clips come and go through a fixed set of slots: many more clips than
// there are slots, one after another, all play.
TEST_F(AudioSourceTest, FarMoreClipsThanSlotsOneAfterAnotherAllPlay) {
    // Three times the number of slots, so the run succeeds only if slots are given back and used
    // again.
    constexpr int kClips = 3 * static_cast<int>(Engine::MixerControls::kMaxClipUses);
    constexpr std::size_t kFrames = 4;
    for (int i = 0; i < kClips; ++i) {
        source->PlayOneShot(Constant(0.25f, kFrames));
        capture.Render(kFrames);
        // Clip i starts at frame 4 * i because each render is exactly one clip long. The assertion
        // stops at the first clip that fails to sound.
        ASSERT_FLOAT_EQ(capture.Left(static_cast<std::size_t>(i) * kFrames), 0.25f) << "clip " << i;
    }
    EXPECT_EQ(world.audio().droppedCommands(), 0u);
}

// The mixer holds a clip only while commands or voices need it.
TEST_F(AudioSourceTest, ClipIsReleasedOnceItHasPlayed) {
    auto clip = Constant(0.5f, 100);
    // A weak pointer watches the clip without keeping it alive, and the move below gives up the
    // test's own reference.
    std::weak_ptr<const Engine::AudioClip> watch = clip;
    source->PlayOneShot(std::move(clip));
    source->Stop();  // a later request lets the mixer look again
    EXPECT_FALSE(watch.expired()) << "freed before the audio thread saw it";
    capture.Render(1000);
    // Rendering has finished with the clip by now; this further request gives the mixer the
    // occasion to let go of it.
    source->Stop();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
