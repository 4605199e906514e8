/*
 * Checks how the pitch of a repeated sound climbs while plays follow each other closely and falls
 * back after a pause. The fixture sets up one sound on one source, and the tests play it after
 * chosen gaps and read the pitch from the source. The rise is kept in the data as an offset above
 * the minimum pitch, while the source holds the pitch after limiting, so the two can differ.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using Zu::Managers::Audio::AudioData;

// Plays of one sound at chosen moments of game time, reading the pitch
// each play was given.
class PitchChain : public ::testing::Test {
protected:
    PitchChain() {
        // A range of 1 to 2 in steps of 0.5 reaches the top on the third play of a chain.
        data.minPitch = 1.0f;
        data.maxPitch = 2.0f;
        data.pitchIncrementValue = 0.5f;
        data.picthIncreaseMode = true;
        data.volume = 0.7f;
        data.Initialize(source);
    }

    // Waits `after` seconds of game time (in quarter seconds and smaller
    // steps, so the times are exact), then plays; the pitch it played at.
    float PlayAfter(float after) {
        // A wait of 1.0 s becomes four frames of 0.25 s with nothing left over, and a wait of 0.2
        // s becomes a single frame of 0.2 s.
        for (; after >= 0.25f; after -= 0.25f) world.Frame(0.25f);
        if (after > 0.0f) world.Frame(after);
        data.PlaySound();
        return source->pitch();
    }

    std::vector<float> Pitches(const std::vector<float>& gaps) {
        std::vector<float> out;
        for (float gap : gaps) out.push_back(PlayAfter(gap));
        return out;
    }

    Engine::World world;
    Engine::AudioSource* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
    AudioData data;
};

TEST_F(PitchChain, InitializeSetsTheSourceToTheStartOfTheChain) {
    EXPECT_EQ(source->pitch(), 1.0f);
    EXPECT_EQ(source->volume(), 0.7f);
    // This is the offset above the minimum, so it is 0 while the source stands at 1.0.
    EXPECT_EQ(data.CurrentPitch(), 0.0f);
    EXPECT_EQ(data.Source(), source);
}

TEST_F(PitchChain, RisesByTheIncrementThenHoldsAtTheTopThenStartsAgainAfterAPause) {
    // The first play comes well after Initialize; then 0.2 s gaps, then a second.
    EXPECT_EQ(Pitches({1.0f, 0.2f, 0.2f, 0.2f, 1.0f}), (std::vector<float>{1.0f, 1.5f, 2.0f, 2.0f, 1.0f}));
}

TEST_F(PitchChain, KeepsRisingPastTheTopInsideButHoldsThePitch) {
    Pitches({1.0f, 0.2f, 0.2f, 0.2f});
    // The four plays have offsets 0, 0.5, 1.0 and 1.5. The last would give a pitch of 2.5, which
    // is held at the maximum of 2.0.
    EXPECT_EQ(data.CurrentPitch(), 1.5f);
    EXPECT_EQ(source->pitch(), 2.0f);
}

TEST_F(PitchChain, AGapOfExactlyHalfASecondStartsANewChain) {
    // A gap of 0.25 s continues the chain and one of 0.5 s restarts it, so the limit itself
    // already counts as a pause. Both values are exact in binary, which makes the edge testable.
    EXPECT_EQ(Pitches({1.0f, 0.25f, 0.5f, 0.25f}), (std::vector<float>{1.0f, 1.5f, 1.0f, 1.5f}));
}

TEST_F(PitchChain, GapsMeasureGameTime) {
    PlayAfter(1.0f);
    // One second of frames at this scale is 0.25 s of game time, well inside the half second, so
    // the pitch rises instead of starting again.
    Engine::Time::SetTimeScale(0.25f);
    EXPECT_EQ(PlayAfter(1.0f), 1.5f) << "a second of real time at a quarter speed";
}

TEST_F(PitchChain, WithoutPitchRiseEveryPlayIsAtMinPitch) {
    data.picthIncreaseMode = false;
    data.minPitch = 1.25f;
    // The fixture has already set the source up with the old minimum, so the changed values need
    // another Initialize.
    data.Initialize(source);
    EXPECT_EQ(Pitches({0.1f, 0.1f, 0.1f, 1.0f}), (std::vector<float>{1.25f, 1.25f, 1.25f, 1.25f}));
    EXPECT_EQ(data.CurrentPitch(), 0.0f);
}

TEST_F(PitchChain, ResetGoesBackToMinPitch) {
    Pitches({1.0f, 0.2f});
    data.Reset();
    EXPECT_EQ(source->pitch(), 1.0f);
    EXPECT_EQ(data.CurrentPitch(), 0.0f);
}

TEST_F(PitchChain, KeepsCountingWhenItsSourceIsGone) {
    // Destroys the object the source belongs to. The data then reports no source, and playing must
    // still be possible.
    Engine::DestroyImmediate(&source->gameObject());
    EXPECT_EQ(data.Source(), nullptr);
    // A full second passes, so the first play starts a chain at offset 0. The play 0.2 s later
    // raises it to 0.5 with no source to apply it to.
    for (int i = 0; i < 4; ++i) world.Frame(0.25f);
    data.PlaySound();
    EXPECT_EQ(data.CurrentPitch(), 0.0f);
    world.Frame(0.2f);
    data.PlaySound();
    EXPECT_EQ(data.CurrentPitch(), 0.5f);
}

}  // namespace
