#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine::UI {

enum class FillMethod : std::int32_t { Horizontal = 0, Vertical = 1, Radial360 = 2 };

// Where a fill starts. Horizontal fills start at the Right edge when asked,
// else at the left; vertical fills at the Top when asked, else at the
// bottom; radial fills sweep from the centre's direction towards that edge.
enum class FillOrigin : std::int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// The visible part of a filled image, in the unit square (0..1 on both axes,
// which map linearly to the image's rectangle and its texture rectangle).
class FillGeometry {
public:
    // Counter-clockwise corners; a piece of a radial fill may repeat its last
    // corner (a triangle).
    struct Piece {
        glm::vec2 corners[4];
    };
    static constexpr int kMaxPieces = 4;

    // Writes the pieces covering `amount` (clamped to 0..1) of the square and
    // returns how many: none at 0, one square at 1. A radial fill is cut into
    // the four quadrants around the centre, its angle measured in the square,
    // so a quarter of it always ends on a corner.
    static int Build(FillMethod method, FillOrigin origin, bool clockwise, float amount,
                     Piece (&pieces)[kMaxPieces]);

private:
    static int Radial(FillOrigin origin, bool clockwise, float amount, Piece (&pieces)[kMaxPieces]);
};

}  // namespace Engine::UI
