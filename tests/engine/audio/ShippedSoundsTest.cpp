/*
 * Loads the sound files shipped in assets and checks limits on their length, loudness and edges.
 * One pass over the samples yields the peak and the largest jump, which the tests compare with
 * fixed bounds or, for the music, with the jump across the loop point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/AudioFile.h"

namespace {

// assets/sounds, found from this file's place in the tree.
std::filesystem::path SoundsDir() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets" /
           "sounds";
}

struct Waveform {
    float peak = 0.0f;
    float largestStep = 0.0f;  // between neighbouring samples
};

// Walks the interleaved data as it stands, so a step lies between successive frames only when the
// clip has one channel. An empty clip would leave both values at zero.
Waveform WaveformOf(const Engine::AudioClip& clip) {
    Waveform s;
    const auto& d = clip.data();
    for (std::size_t i = 0; i < d.size(); ++i) {
        s.peak = std::max(s.peak, std::fabs(d[i]));
        if (i > 0) s.largestStep = std::max(s.largestStep, std::fabs(d[i] - d[i - 1]));
    }
    return s;
}

class ShippedEffect : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedEffect, IsShortAudibleUnclippedAndStartsAndEndsAtSilence) {
    const auto clip = Engine::AudioFile::Read(SoundsDir() / (std::string(GetParam()) + ".wav"));
    const Waveform shape = WaveformOf(*clip);
    EXPECT_EQ(clip->name(), GetParam());
    EXPECT_LT(clip->length(), 1.0f);
    EXPECT_GT(shape.peak, 0.1f);
    EXPECT_LT(shape.peak, 0.99f);
    // A sound that begins or ends away from zero makes a jump against the silence around it, heard
    // as a click.
    EXPECT_LT(std::fabs(clip->data().front()), 1e-3f);
    EXPECT_LT(std::fabs(clip->data().back()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sounds, ShippedEffect, ::testing::Values("Put", "Throw", "ButtonClick", "Pop"));

TEST(ShippedMusic, IsACalmLoopWithoutASeam) {
    const auto clip = Engine::AudioFile::Read(SoundsDir() / "Music.ogg");
    const Waveform shape = WaveformOf(*clip);
    EXPECT_GE(clip->length(), 20.0f);
    EXPECT_LE(clip->length(), 40.0f);
    EXPECT_GT(shape.peak, 0.1f);
    // A peak this close to full scale would suggest samples cut off at the limit.
    EXPECT_LT(shape.peak, 0.99f);
    // Wrapping from the last sample to the first is a step like any other.
    EXPECT_LE(std::fabs(clip->data().back() - clip->data().front()), shape.largestStep);
}

}  // namespace
