/*
 * Turns WAV bytes into an AudioClip and an AudioClip back into WAV bytes. Read loads a whole file
 * and hands it to Parse, where a short-lived Reader walks the chunks: the fmt chunk is checked and
 * kept in a Format, and the data chunk after it is decoded by that Format. Write goes the other
 * way, through Encode and a Writer that fills a buffer of known size. Numbers are put together and
 * taken apart byte by byte, so the host's byte order does not matter.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/AudioLoadError.h"

namespace Engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxSampleRate = 768000;

// The bytes 0x44 0xAC give 0xAC44, which is 44100. Reading single bytes also lets p stand at any
// alignment.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    // Each cast comes before its shift: a top byte of 0x80 or more, shifted by 24 as a signed int,
    // would not fit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// ReadFormat fills this by position, so the order of the fields matters.
struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// Reads one WAV image; Fail() throws with the source's name in front.
class Reader {
public:
    Reader(const std::vector<std::uint8_t>& bytes, const std::string& source) : bytes_(bytes), source_(source) {}

    std::shared_ptr<const AudioClip> Clip(std::string name) {
        if (bytes_.size() < 12) Fail("too short to be a WAV file");
        // The RIFF size in bytes 4 to 7 is not used; the limits below come from bytes_.size().
        if (!Tag(&bytes_[0], "RIFF") || !Tag(&bytes_[8], "WAVE")) Fail("not a RIFF/WAVE file");
        bool haveFormat = false;
        Format format;
        // A chunk's odd size is padded to even; the padding of the last chunk may
        // be missing, so "at" can pass the end by one.
        for (std::size_t at = 12; at <= bytes_.size() && bytes_.size() - at >= 8;) {
            const std::uint8_t* head = &bytes_[at];
            const std::uint32_t size = U32(head + 4);
            const std::size_t body = at + 8;
            // The loop condition left at least 8 bytes, so body is at most bytes_.size() and the
            // subtraction cannot wrap.
            if (size > bytes_.size() - body)
                Fail(fmt::format("chunk '{}' at byte {} claims {} bytes, but only {} remain",
                                 std::string(reinterpret_cast<const char*>(head), 4), at, size,
                                 bytes_.size() - body));
            // Chunks with other tags are stepped over, and a later fmt chunk replaces an earlier
            // one.
            if (Tag(head, "fmt ")) {
                format = ReadFormat(body, size);
                haveFormat = true;
            } else if (Tag(head, "data")) {
                if (!haveFormat) Fail("data chunk comes before any fmt chunk");
                // The first data chunk ends the walk; whatever follows it is not looked at.
                return Decode(format, body, size, std::move(name));
            }
            // With body at 20 and a size of 5, the next chunk starts at 26, not 25.
            at = body + size + (size & 1u);
        }
        Fail("no data chunk");
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw AudioLoadError(fmt::format("{}: {}", source_, what));
    }

    Format ReadFormat(std::size_t at, std::uint32_t size) const {
        if (size < 16) Fail(fmt::format("fmt chunk is {} bytes (expected at least 16)", size));
        const std::uint8_t* p = &bytes_[at];
        Format f{U16(p), U16(p + 2), U32(p + 4), U16(p + 12), U16(p + 14)};
        // The extensible form keeps the real format tag at the start of its sub-format GUID.
        if (f.tag == kFormatExtensible && size >= 26) f.tag = U16(p + 24);
        const bool pcm16 = f.tag == kFormatPcm && f.bits == 16;
        const bool float32 = f.tag == kFormatFloat && f.bits == 32;
        if (!pcm16 && !float32)
            Fail(fmt::format("unsupported sample format (format tag {}, {} bits); expected 16-bit PCM or "
                             "32-bit float",
                             f.tag, f.bits));
        if (f.channels < 1 || f.channels > 2) Fail(fmt::format("{} channels (expected 1 or 2)", f.channels));
        // The upper limit also keeps the rate within an int, which Decode casts it to.
        if (f.rate == 0 || f.rate > kMaxSampleRate) Fail(fmt::format("sample rate {} is out of range", f.rate));
        // 16-bit stereo needs 2 * 16 / 8 = 4. Past this check blockAlign is not zero, so Decode
        // can divide by it.
        if (f.blockAlign != f.channels * f.bits / 8)
            Fail(fmt::format("block align {} does not match {} channels of {} bits", f.blockAlign, f.channels,
                             f.bits));
        return f;
    }

    std::shared_ptr<const AudioClip> Decode(const Format& f, std::size_t at, std::uint32_t size,
                                            std::string name) const {
        if (size == 0) Fail("holds no samples");
        // For 16-bit stereo, 10 bytes are two frames of 4 and 2 bytes over, so they are refused.
        if (size % f.blockAlign != 0) Fail("data chunk ends in the middle of a sample frame");
        // Counts the samples of all channels together: 8 bytes of 16-bit stereo are 4 samples in 2
        // frames.
        const std::size_t count = size / (f.bits / 8);
        const std::uint8_t* p = &bytes_[at];
        if (f.bits == 16) {
            std::vector<std::int16_t> samples(count);
            for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(U16(p + 2 * i));
            return AudioClip::FromInt16(std::move(name), f.channels, static_cast<int>(f.rate), std::move(samples));
        }
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t raw = U32(p + 4 * i);
            float value;
            // Copies the bit pattern; a cast would convert the integer's value instead.
            std::memcpy(&value, &raw, sizeof value);
            // One NaN or infinity fails the whole load. Finite values outside [-1, 1] are passed
            // on as they are.
            if (!std::isfinite(value)) Fail(fmt::format("sample {} is not a finite number", i));
            samples[i] = value;
        }
        return AudioClip::FromFloat(std::move(name), f.channels, static_cast<int>(f.rate), std::move(samples));
    }

    // Both are references, so the bytes and the source name must outlive the Reader; Parse uses it
    // within a single expression.
    const std::vector<std::uint8_t>& bytes_;
    const std::string& source_;
};

// Fills a buffer sized up front, byte by byte, little-endian.
class Writer {
public:
    // The size must cover everything written later, because the writes index into the buffer and
    // never grow it.
    explicit Writer(std::size_t size) : bytes_(size) {}
    void U16(std::uint16_t v) {
        bytes_[at_++] = static_cast<std::uint8_t>(v & 0xFF);
        bytes_[at_++] = static_cast<std::uint8_t>(v >> 8);
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v & 0xFFFF));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) bytes_[at_++] = static_cast<std::uint8_t>(tag[i]);
    }
    // Moves the buffer out, so this must be the last call on a Writer.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::shared_ptr<const AudioClip> WavFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AudioLoadError(fmt::format("{}: cannot open the file", path.string()));
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw AudioLoadError(fmt::format("{}: cannot read the file", path.string()));
    return Parse(bytes, path.string(), path.stem().string());
}

std::shared_ptr<const AudioClip> WavFile::Parse(const std::vector<std::uint8_t>& bytes, const std::string& source,
                                                std::string clipName) {
    return Reader(bytes, source).Clip(std::move(clipName));
}

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    const auto dataBytes = static_cast<std::uint32_t>(clip.data().size() * 2);
    // The headers take 44 bytes: 12 for RIFF, 24 for fmt and 8 for the data chunk's head. The RIFF
    // size leaves out its own first 8, hence 36. For 100 samples that gives 200 data bytes, a RIFF
    // size of 236 and 244 bytes in all.
    Writer out(44 + std::size_t{dataBytes});
    out.Tag("RIFF");
    out.U32(36 + dataBytes);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);
    out.U16(kFormatPcm);
    out.U16(channels);
    out.U32(rate);
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    out.U32(rate * channels * 2);
    out.U16(static_cast<std::uint16_t>(channels * 2));
    out.U16(16);
    out.Tag("data");
    out.U32(dataBytes);
    for (float s : clip.data()) {
        // Clamping first keeps the result within 16 bits: 1 gives 32767, -1 gives -32767, and 0.5
        // gives 16383.5, which lround takes to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out.Take();
}

void WavFile::Write(const std::filesystem::path& path, const AudioClip& clip) {
    // Encoded before the file is opened, so an exception in Encode leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> bytes = Encode(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this covers it too.
    if (!out) throw std::runtime_error(fmt::format("{}: cannot write the file", path.string()));
}

}  // namespace Engine
