/*
 * Cuts the unit square down to the part that a fill amount leaves visible, as at most four convex
 * pieces. Build settles the empty and full cases first, then makes one box for a straight fill or
 * hands a radial one to Radial. Radial turns the sweep into a counter-clockwise span, splits it at
 * the quadrant boundaries and finds the outer corners by casting rays from the centre to the
 * square's edge.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine::UI {

namespace {

constexpr float kQuarter = glm::half_pi<float>();

FillGeometry::Piece Box(const glm::vec2& min, const glm::vec2& max) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

// Where a ray from the centre at `angle` leaves the unit square.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    // The larger component meets the edge first. At 45 degrees both are about 0.707, so reach is
    // about 0.707 and the point is the corner (1, 1); the clamp below trims rounding overshoot.
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::clamp(glm::vec2(0.5f) + direction * reach, glm::vec2(0.0f), glm::vec2(1.0f));
}

float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return kQuarter;
        case FillOrigin::Left: return 2.0f * kQuarter;
        case FillOrigin::Bottom: break;
    }
    return 3.0f * kQuarter;
}

}  // namespace

int FillGeometry::Build(FillMethod method, FillOrigin origin, bool clockwise, float amount,
                        Piece (&pieces)[kMaxPieces]) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return 0;
    if (amount >= 1.0f) {
        pieces[0] = Box({0, 0}, {1, 1});
        return 1;
    }
    switch (method) {
        case FillMethod::Horizontal:
            pieces[0] = origin == FillOrigin::Right ? Box({1.0f - amount, 0}, {1, 1}) : Box({0, 0}, {amount, 1});
            return 1;
        case FillMethod::Vertical:
            pieces[0] = origin == FillOrigin::Top ? Box({0, 1.0f - amount}, {1, 1}) : Box({0, 0}, {1, amount});
            return 1;
        case FillMethod::Radial360: break;
    }
    return Radial(origin, clockwise, amount, pieces);
}

int FillGeometry::Radial(FillOrigin origin, bool clockwise, float amount, Piece (&pieces)[kMaxPieces]) {
    // The covered angles as one counter-clockwise span [from, to]; it starts
    // on a quadrant boundary, so it meets each quadrant in one span at most.
    const float sweep = amount * 4.0f * kQuarter;
    // A clockwise fill ends at its origin: Top with amount 0.25 gives from = 90 - 90 = 0 and to =
    // 90 degrees.
    float from = clockwise ? OriginAngle(origin) - sweep : OriginAngle(origin);
    if (from < 0.0f) from += 4.0f * kQuarter;
    const float to = from + sweep;
    const glm::vec2 centre(0.5f);
    int count = 0;
    for (int turn = 0; turn < 8; ++turn) {  // quadrants of two turns: the span may wrap past 360 degrees
        const float q0 = static_cast<float>(turn) * kQuarter;
        const float lo = std::max(from, q0);
        const float hi = std::min(to, q0 + kQuarter);
        // Skips quadrants the span misses, and slivers left by rounding at a boundary.
        if (hi - lo <= 1e-6f) continue;
        const float corner = q0 + 0.5f * kQuarter;
        const glm::vec2 end = EdgePoint(hi);
        // The square's corner is needed only when the span crosses the quadrant's diagonal;
        // otherwise middle repeats end and the piece is a triangle, as for a sweep from 0 to 36
        // degrees.
        const glm::vec2 middle = lo < corner && corner < hi ? EdgePoint(corner) : end;
        pieces[count++] = {{centre, EdgePoint(lo), middle, end}};
        if (count == kMaxPieces) break;
    }
    return count;
}

}  // namespace Engine::UI
