/*
 * Builds WAV images byte by byte and checks what the parser accepts, what it refuses and how it
 * words the refusal. The helpers nest: fields go into a format chunk, samples into a data chunk,
 * and both into a RIFF container, so that a test can spoil one part and leave the rest well
 * formed. Other tests encode a clip and read it back, in memory or through a temporary directory.
 * Errors must start with the source name and mention the particular fault.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioLoadError.h"
#include "engine/audio/WavFile.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12. Bits above the
// sixteenth are dropped.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Reads exactly four characters, which is why the format tag is written with a trailing space.
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
void Append(Bytes& b, const Bytes& more) {
    for (std::uint8_t byte : more) b.push_back(byte);
}

// Tests fill this by position, as in {3, 1, 44100, 32}, so the order of the fields is part of its
// use. The defaults describe valid 16-bit mono PCM.
struct FormatFields {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    // Wider than the 16-bit field it ends up in and signed, so that -1 cannot be confused with a
    // value to be written.
    std::int32_t blockAlign = -1;  // -1: the matching value
    std::uint32_t size = 16;
};

void PutFormat(Bytes& b, const FormatFields& f) {
    PutTag(b, "fmt ");
    Put32(b, f.size);
    // The matching value is the bytes in one frame: 2 channels of 16 bits give 4. A value set by
    // the test is written as given, even if it contradicts the other fields.
    const std::uint16_t align =
        f.blockAlign >= 0 ? static_cast<std::uint16_t>(f.blockAlign) : static_cast<std::uint16_t>(f.channels * f.bits / 8);
    Put16(b, f.tag);
    Put16(b, f.channels);
    Put32(b, f.rate);
    Put32(b, f.rate * align);
    Put16(b, align);
    Put16(b, f.bits);
    // Fills the chunk up to its stated size with zeros: size 40 adds 24 bytes. A size below 16
    // adds none and still leaves the 16 bytes above in place, so the header then claims less than
    // was written.
    for (std::uint32_t i = 16; i < f.size; ++i) b.push_back(0);
}

Bytes Riff(const Bytes& chunks) {
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, but counts the four bytes of
    // WAVE.
    Put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    PutTag(b, "WAVE");
    Append(b, chunks);
    return b;
}

// The claimed size is written as given and not compared with the payload.
Bytes DataChunk(const Bytes& payload, std::uint32_t claimedSize) {
    Bytes b;
    PutTag(b, "data");
    Put32(b, claimedSize);
    Append(b, payload);
    return b;
}

// A mono 16-bit file with the given format and data chunks.
Bytes Wav(const FormatFields& format, const Bytes& payload) {
    Bytes chunks;
    PutFormat(chunks, format);
    const Bytes data = DataChunk(payload, static_cast<std::uint32_t>(payload.size()));
    Append(chunks, data);
    return Riff(chunks);
}

Bytes Samples16(std::initializer_list<std::int16_t> values) {
    Bytes b;
    // The cast keeps the bit pattern, so -1 is stored as FF FF.
    for (std::int16_t v : values) Put16(b, static_cast<std::uint16_t>(v));
    return b;
}

TEST(WavFile, EncodedClipReadsBackTheSame) {
    const auto clip = Engine::AudioClip::FromFloat("Tone", 2, 22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f});
    const auto back = Engine::WavFile::Parse(Engine::WavFile::Encode(*clip), "memory", "Back");
    EXPECT_EQ(back->name(), "Back");
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->frequency(), 22050);
    ASSERT_EQ(back->data().size(), clip->data().size());
    // 16-bit storage cannot return each float exactly, so one step of difference is allowed.
    for (std::size_t i = 0; i < clip->data().size(); ++i)
        EXPECT_NEAR(back->data()[i], clip->data()[i], 1.0f / 32767.0f) << i;
}

TEST(WavFile, EncodingClampsOutOfRangeSamples) {
    // Without a limit these values would not fit 16 bits and could wrap to the opposite sign.
    const auto loud = Engine::AudioClip::FromFloat("Loud", 1, 8000, {2.0f, -3.0f});
    const auto back = Engine::WavFile::Parse(Engine::WavFile::Encode(*loud), "memory", "Back");
    EXPECT_NEAR(back->data()[0], 1.0f, 1e-4f);
    EXPECT_NEAR(back->data()[1], -1.0f, 1e-4f);
}

TEST(WavFile, ReadsFloatSamplesAndSkipsOtherChunks) {
    Bytes chunks;
    PutTag(chunks, "LIST");
    Put32(chunks, 3);  // odd: followed by a pad byte
    // The fourth byte is the pad and is not counted in the size. A reader that ignored it would
    // look for the next chunk one byte too early and miss the format.
    Append(chunks, {'a', 'b', 'c', 0});
    PutFormat(chunks, FormatFields{3, 1, 44100, 32});
    Bytes payload(8);
    const float values[2] = {0.75f, -0.125f};
    // Copies the floats in the machine's own byte order, which is the file's order on
    // little-endian hosts. The values are not converted, so the checks below can ask for equality.
    std::memcpy(payload.data(), values, sizeof values);
    const Bytes data = DataChunk(payload, 8);
    Append(chunks, data);
    const auto clip = Engine::WavFile::Parse(Riff(chunks), "memory", "Float");
    ASSERT_EQ(clip->samples(), 2u);
    EXPECT_EQ(clip->data()[0], 0.75f);
    EXPECT_EQ(clip->data()[1], -0.125f);
    EXPECT_EQ(clip->frequency(), 44100);
}

TEST(WavFile, ReadsTheExtensibleForm) {
    FormatFields format{0xFFFE, 1, 8000, 16};
    // The extensible form carries 24 bytes beyond the basic 16, here zeros apart from the byte set
    // below.
    format.size = 40;
    Bytes image = Wav(format, Samples16({16384}));
    // 12 bytes of RIFF header, 8 of chunk header and 24 into the format body lead to byte 44,
    // where the sub-format begins. The sample 16384 is half of 32768, hence 0.5.
    image[12 + 8 + 24] = 1;  // sub-format: PCM
    EXPECT_NEAR(Engine::WavFile::Parse(image, "memory", "Ext")->data()[0], 0.5f, 1e-4f);
}

TEST(WavFile, WritesAndReadsFilesNamedAfterTheirStem) {
    Engine::TempDir dir;
    const auto path = dir.Path() / "Pop.wav";
    Engine::WavFile::Write(path, *Engine::AudioClip::FromFloat("Pop", 1, 48000, {0.5f, -0.5f}));
    const auto clip = Engine::WavFile::Read(path);
    EXPECT_EQ(clip->name(), "Pop");
    EXPECT_EQ(clip->samples(), 2u);
}

TEST(WavFile, MissingFileNamesThePath) {
    Engine::TempDir dir;
    const auto path = dir.Path() / "Nothing.wav";
    try {
        // Has to throw; FAIL would end the test here if it returned.
        Engine::WavFile::Read(path);
        FAIL() << "no error";
    } catch (const Engine::AudioLoadError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string() + ": cannot open"), std::string::npos) << e.what();
    }
}

struct BrokenCase {
    const char* what;
    Bytes image;
    const char* message;
};

std::vector<BrokenCase> BrokenCases() {
    const Bytes one = Samples16({1000});
    Bytes truncated = Wav({}, Samples16({1, 2, 3}));
    // Three samples are 6 bytes, and the header still says so after the last 3 are removed.
    truncated.erase(truncated.end() - 3, truncated.end());
    Bytes dataFirst;
    const Bytes data = DataChunk(one, 2);
    Append(dataFirst, data);
    PutFormat(dataFirst, {});
    Bytes noData;
    PutFormat(noData, {});
    Bytes nan(4);
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(nan.data(), &notANumber, 4);
    FormatFields shortFormat;
    // Two bytes short of the basic format chunk.
    shortFormat.size = 14;
    FormatFields badAlign;
    // Mono 16-bit samples need 2 bytes a frame, so 4 contradicts the other fields.
    badAlign.blockAlign = 4;
    // Payloads are sized to avoid a second fault: 3 bytes make one whole 24-bit sample, 6 bytes
    // one frame of three channels. The partial frame is the exception by design, 6 bytes being one
    // and a half stereo frames.
    return {
        {"empty", {}, "too short to be a WAV file"},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF/WAVE file"},
        {"data cut short", truncated, "claims 6 bytes, but only 3 remain"},
        {"short fmt", Riff([&] { Bytes b; PutFormat(b, shortFormat); return b; }()), "fmt chunk is 14 bytes"},
        {"24-bit", Wav({1, 1, 8000, 24}, Bytes(3)), "unsupported sample format (format tag 1, 24 bits)"},
        {"3 channels", Wav({1, 3, 8000, 16}, Bytes(6)), "3 channels (expected 1 or 2)"},
        {"rate 0", Wav({1, 1, 0, 16}, one), "sample rate 0 is out of range"},
        {"block align", Wav(badAlign, Bytes(4)), "block align 4 does not match 1 channels of 16 bits"},
        {"partial frame", Wav({1, 2, 8000, 16}, Bytes(6)), "ends in the middle of a sample frame"},
        {"no samples", Wav({}, {}), "holds no samples"},
        {"no data", Riff(noData), "no data chunk"},
        {"data before fmt", Riff(dataFirst), "data chunk comes before any fmt chunk"},
        {"NaN", Wav({3, 1, 8000, 32}, nan), "sample 0 is not a finite number"},
    };
}

TEST(WavFile, BrokenDataIsRefusedWithTheSourceAndTheFault) {
    for (const BrokenCase& c : BrokenCases()) {
        try {
            Engine::WavFile::Parse(c.image, "sounds/Broken.wav", "Broken");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Engine::AudioLoadError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("sounds/Broken.wav: ", 0), 0u) << c.what << ": " << message;
            // The message may say more than the expected fragment, so it is searched for anywhere.
            // The name of the case goes into the output because one loop covers them all.
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
}

}  // namespace
