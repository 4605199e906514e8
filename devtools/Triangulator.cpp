/*
 * Triangulate lists the corner indices counter-clockwise in V and walks round that list, cutting
 * off each corner that Snip accepts until two are left. A full run on n points gives n - 2
 * triangles.
 */
#include "devtools/Triangulator.h"

#include <algorithm>
#include <limits>

namespace Zu::Utility::Triangulator {

namespace {

// The smallest positive float: a corner must turn left by more than nothing.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// Twice the signed area of the triangle: positive when b lies to the left of the line from origin
// to a, 0 when all three are in line.
float Cross(glm::vec2 origin, glm::vec2 a, glm::vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

}  // namespace

Triangulator::Triangulator(std::vector<glm::vec2> points) : m_points(std::move(points)) {}

float Triangulator::Area() const {
    const int n = static_cast<int>(m_points.size());
    float area = 0.0f;
    // p trails q by one and starts at the last point, so the closing edge is counted too.
    for (int p = n - 1, q = 0; q < n; p = q++)
        area += m_points[p].x * m_points[q].y - m_points[q].x * m_points[p].y;
    return area * 0.5f;
}

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> indices;
    const int n = static_cast<int>(m_points.size());
    if (n < 3) return indices;

    // Walk the polygon counter-clockwise.
    std::vector<int> V(static_cast<std::size_t>(n));
    const bool counterClockwise = Area() > 0.0f;
    for (int i = 0; i < n; ++i) V[i] = counterClockwise ? i : n - 1 - i;

    int nv = n;
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (count-- <= 0) return indices;  // not simple: keep what was found, as found
        int u = v;
        if (nv <= u) u = 0;
        v = u + 1;
        if (nv <= v) v = 0;
        int w = v + 1;
        if (nv <= w) w = 0;
        if (Snip(u, v, w, nv, V)) {
            indices.insert(indices.end(), {V[u], V[v], V[w]});
            // After the erase v names the old w, which becomes the next u, so the next corner
            // tested is the one after it.
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    std::reverse(indices.begin(), indices.end());
    return indices;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    const glm::vec2 A = m_points[V[u]];
    const glm::vec2 B = m_points[V[v]];
    const glm::vec2 C = m_points[V[w]];
    // Turns down a straight corner (0) as well as a reflex one (negative).
    if (Cross(A, B, C) < kEpsilon) return false;
    for (int p = 0; p < n; ++p) {
        // Skips by position in V and not by coordinates, so a repeated point lying on a corner
        // still blocks the ear.
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, m_points[V[p]])) return false;
    }
    return true;
}

// Tests that P is left of or on all three edges, which works only for A, B, C in counter-clockwise
// order; Snip has made sure of that before it calls.
bool Triangulator::InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P) {
    if (Cross(B, C, P) < 0.0f) return false;
    return Cross(C, A, P) >= 0.0f && Cross(A, B, P) >= 0.0f;
}

}  // namespace Zu::Utility::Triangulator
