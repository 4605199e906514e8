#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Zu::Utility::Triangulator {

// Cuts a simple polygon into triangles by ear clipping. The triangles come
// out counter-clockwise whichever way the polygon was given. A polygon with
// fewer than three points gives none; one that is not simple (or degenerate)
// may give up part way: after 2 x (remaining corners) failed ear tests in a
// row the triangles found so far come back in the order found.
class Triangulator {
public:
    explicit Triangulator(std::vector<glm::vec2> points);

    // Three indices into the points per triangle.
    std::vector<int> Triangulate() const;
    // Signed: positive for counter-clockwise points, 0 for none.
    float Area() const;
    // Whether the corner V[u], V[v], V[w] of the first n entries of V is an
    // ear: convex, and holding no other remaining point.
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    // Points on an edge count as inside.
    static bool InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P);

private:
    std::vector<glm::vec2> m_points;
};

}  // namespace Zu::Utility::Triangulator
