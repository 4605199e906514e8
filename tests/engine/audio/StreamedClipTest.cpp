/*
 * Checks clips whose samples come from a stream and are decoded on demand. Small test streams
 * deliver known values and can end before the promised length, and a shared counter shows how far
 * decoding has gone. Rendering through the mixer pulls samples a little ahead of playback, while
 * asking the clip for its data decodes the rest at once. Results are compared exactly with a clip
 * held whole, with expected 16-bit steps, or with a second decoding of the shipped music.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CaptureAudioBackend.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace {

using namespace AudioTestSignals;

// The ramp of AudioTestSignals, a piece at a time; it may stop early.
class RampStream : public Engine::AudioStream {
public:
    // frames sets the slope of the ramp and gives the number of frames actually delivered. The
    // counter belongs to the test, which must keep it alive as long as the stream may be read.
    RampStream(std::size_t frames, std::size_t gives, std::size_t* read) : frames_(frames), gives_(gives), read_(read) {}
    std::size_t Read(float* into, std::size_t frames) override {
        std::size_t n = 0;
        // The counter is also the read position. With gives at 600 and 500 already read, a request
        // for 400 returns 100, and the next returns 0, which marks the end.
        for (; n < frames && *read_ < gives_; ++n, ++*read_) into[n] = RampValue(*read_, frames_);
        return n;
    }

private:
    std::size_t frames_;
    std::size_t gives_;
    std::size_t* read_;
};

std::shared_ptr<const Engine::AudioClip> StreamedRamp(std::size_t frames, std::size_t gives, std::size_t* read,
                                                      int rate = kRate) {
    return Engine::AudioClip::FromStream("Ramp", 1, rate, frames, std::make_unique<RampStream>(frames, gives, read));
}

// Plays a clip looped on a fresh world's mixer and keeps what came out.
class Player {
public:
    // The members declared below are built before this body runs, so the world and its capture
    // exist by the time the speaker is created.
    explicit Player(std::shared_ptr<const Engine::AudioClip> clip) {
        auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(true);
        source->Play();
    }
    Engine::World world;
    Engine::CaptureAudioBackend capture{world.audio()};
};

TEST(StreamedClip, DecodesOnlyAsFarAsItIsPlayedAndSoundsLikeTheWholeClip) {
    constexpr std::size_t kFrames = 20000;
    std::size_t read = 0;
    Player streamed(StreamedRamp(kFrames, kFrames, &read));
    // Play has already been called by the constructor, yet without a render no sample has been
    // needed.
    EXPECT_EQ(read, 0u) << "nothing is decoded before it plays";
    Player whole(Ramp(kFrames));
    // Uneven blocks put the decoding boundaries at odd places. The first four add up to 5874
    // frames; the last takes the total to 35874, past the end at 20000 and into the second round.
    for (const int block : {1000, 1, 777, 4096, 30000}) {
        streamed.capture.Render(block);
        whole.capture.Render(block);
        // Decoding may lead playback by at most 8192 frames: after the first block the counter
        // must be no higher than 9192.
        EXPECT_LE(read, std::min(kFrames, streamed.capture.frames() + 8192)) << "decoded far ahead of the player";
    }
    EXPECT_EQ(read, kFrames);
    ASSERT_EQ(streamed.capture.samples().size(), whole.capture.samples().size());
    for (std::size_t i = 0; i < streamed.capture.frames(); ++i)
        ASSERT_EQ(streamed.capture.Left(i), whole.capture.Left(i)) << "frame " << i << ", through the loop's seam";
}

TEST(StreamedClip, AStreamThatEndsEarlyLeavesTheRestSilent) {
    std::size_t read = 0;
    const auto clip = StreamedRamp(1000, 600, &read);
    EXPECT_EQ(clip->samples(), 1000u);
    // Asking for the data forces the stream to be read to its end, which comes after 600 of the
    // 1000 declared frames. The buffer still has the full length.
    const std::vector<float>& data = clip->data();
    ASSERT_EQ(data.size(), 1000u);
    EXPECT_EQ(read, 600u);
    EXPECT_EQ(data[599], RampValue(599, 1000));
    for (std::size_t i = 600; i < 1000; ++i) ASSERT_EQ(data[i], 0.0f) << i;
}

// Gives its values, then ends.
class ValuesStream : public Engine::AudioStream {
public:
    explicit ValuesStream(std::vector<float> values) : values_(std::move(values)) {}
    std::size_t Read(float* into, std::size_t frames) override {
        // at_ never passes the size, so the subtraction cannot wrap. Once everything is given n is
        // 0, and so is each later result.
        const std::size_t n = std::min(frames, values_.size() - at_);
        std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(at_), n, into);
        at_ += n;
        return n;
    }

private:
    std::vector<float> values_;
    std::size_t at_ = 0;
};

TEST(StreamedClip, KeptIn16BitsEachSampleIsTheNearestStepAndPlaysAsKept) {
    struct Case {
        float given;
        int step;  // in 1/32768
    };
    // The step is the value times 32768, rounded to the nearest and held within the 16-bit range:
    // 0.3 gives 9830.4 and so 9830, 0.00002 gives 0.66 and so 1, while 1.0 would need 32768 and
    // stops at 32767.
    const Case cases[] = {{0.0f, 0},        {0.5f, 16384},     {-0.5f, -16384},  {0.3f, 9830},
                          {-0.3f, -9830},   {0.00001f, 0},     {0.00002f, 1},    {-0.00002f, -1},
                          {1.0f, 32767},    {-1.0f, -32768},   {1.7f, 32767},    {-1.7f, -32768}};
    std::vector<float> given;
    for (const Case& c : cases) given.push_back(c.given);
    // Longer than the stream gives: the rest is silence.
    const std::size_t frames = std::size(cases) + 5;
    const auto clip = Engine::AudioClip::FromStream("Steps", 1, kRate, frames, std::make_unique<ValuesStream>(given),
                                                    Engine::AudioClip::SampleFormat::Int16);
    EXPECT_EQ(clip->format(), Engine::AudioClip::SampleFormat::Int16);
    const std::vector<float> kept = clip->data();
    ASSERT_EQ(kept.size(), frames);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(kept[i], static_cast<float>(cases[i].step) / 32768.0f) << "given " << cases[i].given;
    for (std::size_t i = std::size(cases); i < frames; ++i) EXPECT_EQ(kept[i], 0.0f) << i;

    // The mixer (at the clip's rate, at full volume) plays exactly what was kept.
    Engine::World world;
    Engine::CaptureAudioBackend capture{world.audio()};
    auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->Play();
    capture.Render(static_cast<int>(frames));
    // Equality without a tolerance works because nothing is resampled or scaled on the way, so
    // each output frame is one kept sample.
    for (std::size_t i = 0; i < frames; ++i) EXPECT_EQ(capture.Left(i), kept[i]) << i;
}

TEST(StreamedClip, TheMusicPlayedThroughTheMixerIsTheMusicDecodedWhole) {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                      "assets" / "sounds" / "Music.ogg";
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto played = Engine::OggVorbisFile::Parse(bytes, "Music.ogg", "Music");
    // Parsed a second time on purpose: calling data() on the clip being played would decode it
    // whole and bypass the piecewise path under test.
    const auto whole = Engine::OggVorbisFile::Parse(bytes, "Music.ogg", "Music");
    // The mixer runs at twice the music's rate: every other output frame is
    // one of the clip's samples as it stands.
    ASSERT_EQ(2 * played->frequency(), Engine::AudioMixer::kDefaultSampleRate);
    Engine::World world;
    Engine::CaptureAudioBackend capture{world.audio()};
    auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
    source->SetClip(played);
    source->Play();
    // 45000 output frames use 22500 samples of the music, less than a second, so the end of the
    // clip is not reached.
    for (int i = 0; i < 30; ++i) capture.Render(1500);
    const std::vector<float>& samples = whole->data();
    // Output frame 3000 is sample 1500. Odd frames fall between two samples and are left out.
    for (std::size_t i = 0; i < capture.frames(); i += 2) ASSERT_EQ(capture.Left(i), samples[i / 2]) << i;
}

}  // namespace
