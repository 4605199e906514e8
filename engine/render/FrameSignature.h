#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <glm/glm.hpp>

namespace Engine {

// A 64-bit digest of everything a frame would show: the renderer feeds it
// the values it is about to draw with, and a frame whose digest equals the
// last drawn one's need not be drawn again. Two different frames share a
// digest with odds of about one in 2^64.
//
// Colours go in as the 8-bit values the frame holds, so a colour easing by
// less than one step (the tail of a fade or a drift) does not redraw.
class FrameSignature {
public:
    std::uint64_t value() const { return hash_; }
    void Reset() { hash_ = kOffset; }

    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>,
                      "add plain values without padding");
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * kPrime;
    }
    void Add(float value) { Add(Bits(value)); }
    void Add(bool value) { Add(static_cast<std::uint8_t>(value)); }
    template <glm::length_t N>
    void Add(const glm::vec<N, float, glm::defaultp>& v) {
        for (glm::length_t i = 0; i < N; ++i) Add(v[i]);
    }
    void Add(const glm::mat4& m) {
        for (int i = 0; i < 4; ++i) Add(m[i]);
    }
    void AddColor(const glm::vec4& color) {
        for (int i = 0; i < 4; ++i) Add(static_cast<std::int32_t>(std::lround(glm::clamp(color[i], 0.0f, 1.0f) * 255.0f)));
    }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;  // FNV-1a
    static constexpr std::uint64_t kPrime = 1099511628211ull;

    static std::uint32_t Bits(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }

    std::uint64_t hash_ = kOffset;
};

}  // namespace Engine
