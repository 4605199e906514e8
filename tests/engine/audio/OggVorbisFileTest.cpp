/*
 * Decodes the shipped music and damaged or foreign byte images, and checks both the sound and the
 * errors. Files are read into memory first, so that a test can cut or scramble the bytes before
 * handing them to Parse. The 16-bit samples are measured against a separate float decoding by
 * stb_vorbis. Refusals must be AudioLoadErrors whose text starts with the source name given by the
 * caller, and the last test reaches the readers through AudioFile, by path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioFile.h"
#include "engine/audio/AudioLoadError.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavFile.h"
#include "tests/support/TempDir.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The shipped music, the one Ogg Vorbis stream the game has.
std::filesystem::path MusicFile() {
    // Four steps up: from the file to its directory, then past engine and tests to the root that
    // holds assets.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets" /
           "sounds" / "Music.ogg";
}

Bytes ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps the bytes from being altered by line-end translation. If the file cannot
    // be opened the result is empty.
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// count must not exceed the size of bytes, as the end iterator is formed without a check.
Bytes Head(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

TEST(OggVorbisFile, DecodesTheShippedMusicToItsExactLength) {
    const auto clip = Engine::OggVorbisFile::Parse(ReadAll(MusicFile()), "Music.ogg", "Music");
    EXPECT_EQ(clip->name(), "Music");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 24000);
    // The encoder's padding is not played: a loop that came out longer or
    // shorter than its recipe (640,000 frames) would stumble at the seam.
    EXPECT_EQ(clip->samples(), 640000u);
}

TEST(OggVorbisFile, TheMusicKeptIn16BitsIsItsFloatDecodingWithinHalfAStep) {
    const Bytes bytes = ReadAll(MusicFile());
    const auto clip = Engine::OggVorbisFile::Parse(bytes, "Music.ogg", "Music");
    EXPECT_EQ(clip->format(), Engine::AudioClip::SampleFormat::Int16);
    // data() gives the 16-bit samples as floats, which allows a direct comparison with the
    // decoder's own output.
    const std::vector<float> kept = clip->data();

    int error = 0;
    stb_vorbis* decoder = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    ASSERT_NE(decoder, nullptr) << error;
    std::vector<float> floats(kept.size() + 1);  // room to see a longer stream
    // The count returned is per channel; with one channel asked for, it equals the number of
    // floats written. The spare element lets a stream one sample too long show up as a larger
    // count.
    const int got = stb_vorbis_get_samples_float_interleaved(decoder, 1, floats.data(), static_cast<int>(floats.size()));
    stb_vorbis_close(decoder);
    ASSERT_EQ(static_cast<std::size_t>(got), kept.size());
    const float step = 1.0f / 32768.0f;
    float largest = 0.0f;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Decoded floats can overshoot full scale, which 16 bits cannot hold, so the reference is
        // limited to the same range first.
        const float exact = std::clamp(floats[i], -1.0f, 1.0f);
        // Full scale rounds down to the top step.
        const float allowed = exact > 1.0f - step ? step : step * 0.5f;
        // Rounding to the nearest step is off by at most half a step, about 0.000015. The factor
        // 1.0001 leaves room for float error in the comparison itself.
        ASSERT_LE(std::fabs(kept[i] - exact), allowed * 1.0001f) << "sample " << i << " decoded " << exact;
        largest = std::max(largest, std::fabs(exact));
    }
    EXPECT_GT(largest, 0.1f) << "the music is not silence";
}

TEST(OggVorbisFile, RefusesWhatIsNotAVorbisStream) {
    const Bytes music = ReadAll(MusicFile());
    Bytes spoilt = music;
    // XOR with a non-zero value changes each byte it touches. The first 40 bytes stay intact, so
    // the image still opens like an Ogg page and has to be refused for what follows.
    for (std::size_t i = 40; i < 200; ++i) spoilt[i] ^= 0x5A;  // the identification and comment headers
    const Bytes wav = Engine::WavFile::Encode(*Engine::AudioClip::FromFloat("Tone", 1, 8000, {0.1f, 0.2f}));
    const struct {
        const char* what;
        Bytes image;
    } cases[] = {
        {"nothing", {}},
        {"a capture pattern alone", {'O', 'g', 'g', 'S'}},
        {"a WAV file", wav},
        {"the first page only", Head(music, 58)},
        {"headers scrambled", spoilt},
    };
    for (const auto& c : cases) {
        try {
            Engine::OggVorbisFile::Parse(c.image, "sounds/Broken.ogg", "Broken");
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const Engine::AudioLoadError& e) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix.
            EXPECT_EQ(std::string(e.what()).rfind("sounds/Broken.ogg: ", 0), 0u) << c.what << ": " << e.what();
        }
    }
}

TEST(OggVorbisFile, ACutStreamGivesWhatItHoldsOrAClearError) {
    const Bytes music = ReadAll(MusicFile());
    // Either outcome is accepted for a cut stream: a clip shorter than the whole but not empty, or
    // an error naming the source. What may not happen is a full-length or empty clip.
    for (const std::size_t keep : {music.size() / 2, std::size_t{5000}}) {
        try {
            const auto clip = Engine::OggVorbisFile::Parse(Head(music, keep), "cut.ogg", "Cut");
            EXPECT_LT(clip->samples(), 640000u) << keep;
            EXPECT_GT(clip->samples(), 0u) << keep;
        } catch (const Engine::AudioLoadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cut.ogg: ", 0), 0u) << e.what();
        }
    }
}

TEST(AudioFile, ReadsEachKindByItsExtensionAndRefusesOthers) {
    Engine::TempDir dir;
    Engine::WavFile::Write(dir.Path() / "Pop.wav", *Engine::AudioClip::FromFloat("Pop", 1, 48000, {0.5f, -0.5f}));
    EXPECT_EQ(Engine::AudioFile::Read(dir.Path() / "Pop.wav")->samples(), 2u);
    EXPECT_EQ(Engine::AudioFile::Read(MusicFile())->name(), "Music");

    // A WAV under another name is not guessed at.
    std::filesystem::copy_file(dir.Path() / "Pop.wav", dir.Path() / "Pop.mp3");
    std::filesystem::copy_file(dir.Path() / "Pop.wav", dir.Path() / "Pop.ogg");
    // The extension alone picks the reader: mp3 has none, the WAV bytes called ogg fail as Vorbis,
    // and the last file does not exist. In all three cases the message starts with the full path.
    for (const char* name : {"Pop.mp3", "Pop.ogg", "Missing.ogg"}) {
        const std::string path = (dir.Path() / name).string();
        try {
            Engine::AudioFile::Read(path);
            ADD_FAILURE() << name << ": read";
        } catch (const Engine::AudioLoadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
