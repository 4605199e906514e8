/*
 * Checks triangle meshes from their vertex, normal and index arrays. The indices are read in
 * threes, one triangle at a time, and the order of the corners tells which side is the front.
 */
#include "tests/support/MeshChecks.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace Engine {

float SignedVolume(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    float sum = 0.0f;
    for (std::size_t i = 0; i < t.size(); i += 3) sum += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
    // Each term is six times the signed volume of the tetrahedron between the origin and one
    // triangle.
    return sum / 6.0f;
}

int MisWoundTriangles(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    int wrong = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (glm::dot(face, face) < 1e-14f) continue;
        if (glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0.0f) ++wrong;
    }
    return wrong;
}

bool Watertight(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    const auto point = [&](std::uint32_t i) {
        // Rounds to steps of 0.0001 so that nearly equal positions compare equal: 0.5 and 0.50001
        // both become 5000.
        const glm::ivec3 q(glm::round(v[i] * 1e4f));
        return std::make_tuple(q.x, q.y, q.z);
    };
    using Point = std::tuple<int, int, int>;
    std::map<std::pair<Point, Point>, int> turns;
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const Point a = point(t[i + k]), b = point(t[i + (k + 1) % 3]);
            // Both directions of an edge share one key, adding 1 one way and -1 the other. Two
            // triangles crossing it in opposite ways give 0; a lone one leaves 1 or -1.
            turns[std::minmax(a, b)] += a < b ? 1 : -1;
        }
    return std::all_of(turns.begin(), turns.end(), [](const auto& edge) { return edge.second == 0; });
}

}  // namespace Engine
