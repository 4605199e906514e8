#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// A rectangle of a frame in pixels, origin bottom left: x0, y0 inside, x1,
// y1 just outside.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    // This rectangle grown by margin pixels on every side, kept inside a
    // width x height frame.
    PixelRect Grown(int margin, int width, int height) const;
    // The smallest rectangle holding this one and other.
    PixelRect Joined(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// What a frame draws, piece by piece in drawing order: each piece's look (a
// digest of the values it is drawn with) and the screen rectangle it can
// touch. Every pixel a piece changes lies in its rectangle, and a pixel
// depends only on the pieces over it, so two frames differ only inside the
// rectangles, old and new, of the pieces that differ.
class FramePieces {
public:
    // Rectangles are min x, min y, max x, max y in pixels; kAnywhere is a
    // piece whose extent is not known.
    static constexpr glm::vec4 kAnywhere{-1e9f, -1e9f, 1e9f, 1e9f};

    void Clear() { pieces_.clear(); }
    void Add(std::uint64_t look, const glm::vec4& rect) { pieces_.push_back({look, rect}); }
    // Adds other's pieces after these, in their order.
    void Append(const FramePieces& other) { pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end()); }
    std::size_t size() const { return pieces_.size(); }

    // The part of a width x height frame where this frame may differ from
    // `drawn`: the whole frame when the pieces do not pair up one to one,
    // empty when every piece looks as it did.
    PixelRect ChangedFrom(const FramePieces& drawn, int width, int height) const;

private:
    struct Piece {
        std::uint64_t look;
        glm::vec4 rect;
    };
    std::vector<Piece> pieces_;
};

}  // namespace Engine
