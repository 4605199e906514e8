/*
 * Generates round, boxy and flat shapes as vertex streams with triangle lists. Round solids are
 * profiles that Lathe spins about the y axis, boxes are six grids bent at their rims, and outlines
 * become flat fans or extruded solids. Each shape collects its vertices in a Geometry, whose Build
 * turns them into a Mesh. A crease is made by storing a point twice with different normals; Grid
 * then drops the band of no width between the two. Winding follows from the order in which points
 * are added, so reversing a profile or an outline turns the surface inside out.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/Outline.h"

namespace Engine {

namespace {

// Streams of a mesh under construction.
struct Geometry {
    // The first three streams run in step, entry i of each describing vertex i; triangles indexes
    // into them.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }

    // A grid of columns x rows vertices added in row-major order from first:
    // column steps run along u and row steps along v, with u x v outward.
    // Bands between coincident columns or rows are skipped.
    void Grid(std::uint32_t first, int columns, int rows) {
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < columns; ++c) {
                // a and b are neighbours in one row, d and e the ones after them in the next. With
                // first 10 and 3 columns, row 1, column 0 gives a = 13, b = 14, d = 16, e = 17.
                const std::uint32_t a = first + static_cast<std::uint32_t>(r * columns + c);
                const std::uint32_t b = a + 1;
                const std::uint32_t d = a + static_cast<std::uint32_t>(columns);
                const std::uint32_t e = d + 1;
                // Each half is tested alone, since at a pole one edge of the cell shrinks to a
                // point and only one triangle has any area.
                if (Distinct(a, b, d)) Triangle(a, b, d);
                if (Distinct(b, e, d)) Triangle(b, e, d);
            }
    }

    bool Distinct(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // This is the square of twice the area. The limit lies above zero because rounding leaves
        // small remains: sin of pi as a float is about -9e-8, so a sphere's lower pole is a tiny
        // ring, not a point.
        return glm::dot(n, n) > 1e-14f;
    }

    // Moves the streams out, so it must be the last call on a Geometry. The normals are set as
    // given; recalculating them would lose the ones chosen for creases and seams.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

// n must not be 0; the callers raise their step counts to at least 1 first.
float Fraction(int i, int n) { return static_cast<float>(i) / static_cast<float>(n); }

using ProfilePoint = MeshBuilder::ProfilePoint;

// A quarter or half circle of profile points around centre, from angle
// `from` to `to` (radians, 0 = +y, growing towards +x).
void AddArc(std::vector<ProfilePoint>& profile, glm::vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so steps + 1 points are added.
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * Fraction(i, steps);
        const glm::vec2 n(std::sin(a), std::cos(a));
        profile.push_back({centre + radius * n, n});
    }
}

// The outward direction of a counter-clockwise outline's edge.
glm::vec2 EdgeNormal(const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 e = to - from;
    const float length = glm::length(e);
    // Turns the edge a quarter clockwise: the bottom edge of a square runs along (1, 0) and gets
    // (0, -1), which points out. Two equal points give no direction, hence zero.
    return length > 0.0f ? glm::vec2(e.y, -e.x) / length : glm::vec2(0.0f);
}

// One line of an extruded side from front to back: where it sits, which way
// the bevel pulls it in, and the normal it shades with.
struct Column {
    glm::vec2 position;
    glm::vec2 inset;
    glm::vec2 normal;
    // Share of the perimeter travelled up to this line, from 0 to 1.
    float u;
};

// The bevel pulls each point straight towards the origin: along its own ray
// no two points of a star-shaped outline can cross, so the rounded rim never
// folds over, not even at sharp tips.
glm::vec2 InsetDirection(const glm::vec2& p) {
    const float length = glm::length(p);
    return length > 0.0f ? p / length : glm::vec2(0.0f);
}

// Distance from the origin to the nearest outline point, which limits how far a bevel may pull
// inwards. The outline must not be empty.
float ClosestReach(const std::vector<glm::vec2>& outline) {
    float closest = glm::length(outline.front());
    for (const glm::vec2& p : outline) closest = std::min(closest, glm::length(p));
    return closest;
}

std::vector<Column> SideColumns(const std::vector<glm::vec2>& outline) {
    // Corners sharper than this keep a crease instead of a smoothed normal.
    const float creaseCos = std::cos(glm::radians(50.0f));
    const std::size_t n = outline.size();
    float perimeter = 0.0f;
    // The remainder brings in the edge from the last point back to the first.
    for (std::size_t i = 0; i < n; ++i) perimeter += glm::length(outline[(i + 1) % n] - outline[i]);
    std::vector<Column> columns;
    float travelled = 0.0f;
    // The first corner comes again at the end, so the uv seam closes.
    for (std::size_t i = 0; i <= n; ++i) {
        const glm::vec2& p = outline[i % n];
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero when i
        // is 0.
        const glm::vec2 before = EdgeNormal(outline[(i + n - 1) % n], p);
        const glm::vec2 after = EdgeNormal(p, outline[(i + 1) % n]);
        const glm::vec2 sum = before + after;
        // Opposite normals add up to zero, which can't be normalized.
        const glm::vec2 smooth = glm::dot(sum, sum) > 0.0f ? glm::normalize(sum) : after;
        const glm::vec2 inset = InsetDirection(p);
        const float u = perimeter > 0.0f ? travelled / perimeter : 0.0f;
        // The cosine falls as the corner sharpens. A square's corner gives 0, below the limit of
        // about 0.64, and is creased; a regular 24-gon turns by 15 degrees, gives about 0.97 and
        // stays smooth.
        if (glm::dot(before, after) < creaseCos) {
            // A crease closes one side and opens the next with two columns at the same place. The
            // first corner only opens at the start and only closes at the end, so a square yields
            // 1 + 3 * 2 + 1 = 8 columns, two per side.
            if (i > 0) columns.push_back({p, inset, before, u});
            if (i < n) columns.push_back({p, inset, after, u});
        } else {
            columns.push_back({p, inset, smooth, u});
        }
        travelled += glm::length(outline[(i + 1) % n] - p);
    }
    return columns;
}

// Fans triangles from the origin to the ring, so the ring must go round the origin without folding
// back as seen from there. The cap has vertices of its own, which lets it shade flat beside a side
// wall.
void AddCap(Geometry& g, const std::vector<glm::vec2>& ring, float z, float facing) {
    glm::vec2 low = ring.front(), high = ring.front();
    for (const glm::vec2& p : ring) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The lower limit keeps the uv division from dividing by zero when the ring has no width or
    // height.
    const glm::vec2 span = glm::max(high - low, glm::vec2(1e-6f));
    const glm::vec3 normal(0.0f, 0.0f, facing);
    const auto uvOf = [&](const glm::vec2& p) { return (p - low) / span; };
    const std::uint32_t centre = g.Add({0.0f, 0.0f, z}, normal, uvOf(glm::vec2(0.0f)));
    const std::uint32_t first = static_cast<std::uint32_t>(g.positions.size());
    for (const glm::vec2& p : ring) g.Add({p, z}, normal, uvOf(p));
    const auto count = static_cast<std::uint32_t>(ring.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // The remainder joins the last point to the first and closes the fan.
        const std::uint32_t a = first + i, b = first + (i + 1) % count;
        // The ring runs counter-clockwise in x-y, which faces +z.
        if (facing > 0.0f)
            g.Triangle(centre, a, b);
        else
            g.Triangle(centre, b, a);
    }
}

}  // namespace

// Turns the profile about the y axis, one row of vertices per profile point. The profile must run
// with the outside on its left, such as from the top of a sphere down its +x side; then the step
// around crossed with the step along it points outward, as Grid expects.
std::shared_ptr<Mesh> MeshBuilder::Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    segments = std::max(segments, 3);
    Geometry g;
    float length = 0.0f;
    for (std::size_t i = 1; i < profile.size(); ++i)
        length += glm::distance(profile[i].position, profile[i - 1].position);
    float travelled = 0.0f;
    for (std::size_t j = 0; j < profile.size(); ++j) {
        if (j > 0) travelled += glm::distance(profile[j].position, profile[j - 1].position);
        const ProfilePoint& p = profile[j];
        // v falls from 1 at the profile's start to 0 at its end, by distance travelled, so long
        // stretches get more of the texture.
        const float v = length > 0.0f ? 1.0f - travelled / length : 0.0f;
        // The first column is added again at a full turn: same place, but u = 1 instead of 0, so
        // the texture doesn't run backwards across the last segment.
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::two_pi<float>() * Fraction(i, segments);
            const float c = std::cos(a), s = std::sin(a);
            g.Add({p.position.x * c, p.position.y, p.position.x * s}, {p.normal.x * c, p.normal.y, p.normal.x * s},
                  {Fraction(i, segments), v});
        }
    }
    g.Grid(0, segments + 1, static_cast<int>(profile.size()));
    return g.Build("Lathe");
}

// Spins a half circle from the top pole to the bottom one; rings = 2 gives pole, equator and pole.
std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, glm::vec2(0.0f), radius, 0.0f, glm::pi<float>(), std::max(rings, 2));
    auto mesh = Lathe(profile, segments);
    mesh->SetName("Sphere");
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
    // Height counts from tip to tip. Radius 0.5 and height 2 put the arc centres at y = 0.5 and
    // -0.5. A height below twice the radius gives 0, and the shape becomes a full sphere that is
    // taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const int steps = std::max(rings, 1);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {0.0f, half}, radius, 0.0f, glm::half_pi<float>(), steps);
    // The wall needs no points of its own: it is the band between the end of the first arc and the
    // start of this one.
    AddArc(profile, {0.0f, -half}, radius, glm::half_pi<float>(), glm::pi<float>(), steps);
    auto mesh = Lathe(profile, segments);
    mesh->SetName("Capsule");
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    const glm::vec2 up(0, 1), out(1, 0), down(0, -1);
    // Each rim point comes twice, with the normal of the cap and that of the wall, which keeps the
    // rim sharp.
    auto mesh = Lathe({{{0, h}, up}, {{radius, h}, up}, {{radius, h}, out}, {{radius, -h}, out},
                       {{radius, -h}, down}, {{0, -h}, down}},
                      segments);
    mesh->SetName("Cylinder");
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // The side runs along (radius, -height), and (height, radius) is at right angles to it. Radius
    // 3 and height 4 give (0.8, 0.6).
    const glm::vec2 slant = glm::normalize(glm::vec2(height, radius));
    const glm::vec2 down(0, -1);
    auto mesh = Lathe({{{0, h}, slant}, {{radius, -h}, slant}, {{radius, -h}, down}, {{0, -h}, down}}, segments);
    mesh->SetName("Cone");
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float radius, float tubeRadius, int segments, int sides) {
    sides = std::max(sides, 3);
    std::vector<ProfilePoint> profile;
    // Round the tube from its top outwards, so the normal stays on the left.
    for (int i = 0; i <= sides; ++i) {
        const float a = glm::two_pi<float>() * Fraction(i, sides);
        const glm::vec2 n(std::sin(a), std::cos(a));
        profile.push_back({glm::vec2(radius, 0.0f) + tubeRadius * n, n});
    }
    auto mesh = Lathe(profile, segments);
    mesh->SetName("Torus");
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size) {
    // With radius 0 the samples along an axis coincide in pairs, so Grid keeps just the two
    // triangles between the middle ones on each face.
    auto mesh = RoundedBox(size, 0.0f, 1);
    mesh->SetName("Box");
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments) {
    segments = std::max(segments, 1);
    const glm::vec3 half = size * 0.5f;
    // A larger radius would turn the inner box inside out; at the limit the inner box has no
    // thickness along the shortest axis.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const glm::vec3 inner = half - radius;
    // Each face is a grid on the outer box; its points are pulled onto the
    // inner box and pushed out again by the radius along the way they came,
    // which rounds the edges and corners. Tangent spacing keeps the arc
    // steps even.
    struct Face {
        int n, u, v;
        float sign;
    };
    // n is the axis a face looks along, and u and v are ordered so that u cross v points along
    // sign * n: y cross z is +x, z cross y is -x. Swapping them would turn the face inward.
    const Face faces[] = {{0, 1, 2, 1}, {0, 2, 1, -1}, {1, 2, 0, 1}, {1, 0, 2, -1}, {2, 0, 1, 1}, {2, 1, 0, -1}};
    // Gives 2 * (segments + 1) positions from one outer side to the other. Half size 1, radius
    // 0.25 and one segment give -1, -0.75, 0.75 and 1; the flat part lies between the middle two.
    const auto samples = [&](int axis) {
        std::vector<float> s;
        for (int k = 0; k <= segments; ++k)
            s.push_back(-inner[axis] - radius * std::tan(glm::quarter_pi<float>() * (1.0f - Fraction(k, segments))));
        for (int k = 0; k <= segments; ++k)
            s.push_back(inner[axis] + radius * std::tan(glm::quarter_pi<float>() * Fraction(k, segments)));
        return s;
    };
    Geometry g;
    for (const Face& f : faces) {
        const std::vector<float> us = samples(f.u), vs = samples(f.v);
        const auto first = static_cast<std::uint32_t>(g.positions.size());
        for (std::size_t j = 0; j < vs.size(); ++j)
            for (std::size_t i = 0; i < us.size(); ++i) {
                glm::vec3 p(0.0f);
                p[f.n] = f.sign * half[f.n];
                p[f.u] = us[i];
                p[f.v] = vs[j];
                // The nearest point of the inner box. Over the flat part it lies straight below p,
                // so the point stays put; near an edge the way out is slanted and the point moves
                // onto the arc.
                const glm::vec3 core = glm::clamp(p, -inner, inner);
                const glm::vec3 out = p - core;
                glm::vec3 normal(0.0f);
                normal[f.n] = f.sign;
                // With radius 0 there is no way out to normalize, and the face's own direction
                // stays. Otherwise neighbouring faces compute the same normal along a shared edge,
                // so no seam shows though their vertices are separate.
                if (glm::dot(out, out) > 1e-12f) normal = glm::normalize(out);
                // Taken from the point before rounding, so uv spans 0 to 1 over the face.
                const glm::vec2 uv((us[i] / half[f.u] + 1.0f) * 0.5f, (vs[j] / half[f.v] + 1.0f) * 0.5f);
                g.Add(core + radius * normal, normal, uv);
            }
        g.Grid(first, static_cast<int>(us.size()), static_cast<int>(vs.size()));
    }
    return g.Build("RoundedBox");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    const float w = width * 0.5f, h = height * 0.5f;
    const glm::vec3 n(0, 0, -1);
    Geometry g;
    g.Add({-w, -h, 0}, n, {0, 0});
    g.Add({w, -h, 0}, n, {1, 0});
    g.Add({w, h, 0}, n, {1, 1});
    g.Add({-w, h, 0}, n, {0, 1});
    // Going by way of the upper left corner makes the triangles face -z, like the normal.
    g.Triangle(0, 3, 2);
    g.Triangle(0, 2, 1);
    return g.Build("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Disc(float radius, int segments) {
    auto mesh = Flat(Outline::Circle(radius * 2.0f, segments));
    mesh->SetName("Disc");
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Flat(const std::vector<glm::vec2>& outline) {
    Geometry g;
    // Fewer than three points give an empty mesh.
    if (outline.size() >= 3) AddCap(g, outline, 0.0f, -1.0f);
    return g.Build("Flat");
}

std::shared_ptr<Mesh> MeshBuilder::Extrude(const std::vector<glm::vec2>& outline, float depth, float bevel,
                                           int bevelSegments) {
    Geometry g;
    if (outline.size() < 3) return g.Build("Extrude");
    const float halfDepth = depth * 0.5f;
    // Stopping at 0.9 of the nearest point's distance keeps inset points from reaching the origin.
    // Depth 1, nearest point 0.4 and bevel 0.6 give min(0.5, 0.36) = 0.36. Depth must not be
    // negative, as std::clamp needs ordered limits.
    bevel = std::clamp(bevel, 0.0f, std::min(halfDepth, 0.9f * ClosestReach(outline)));
    const int steps = bevel > 0.0f ? std::max(bevelSegments, 1) : 1;

    // Rings from the front face round the side to the back face: a quarter
    // circle of bevel at each end, straight in between.
    struct Ring {
        // sine weighs the column's sideways normal and cosine the z part, so a ring's normal turns
        // from -z through sideways to +z.
        float inset, z, sine, cosine, v;
    };
    std::vector<Ring> rings;
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= steps; ++k) {
            // Runs from 0 to a quarter turn at the front and on to a half turn at the back. At 0
            // the ring is pulled in by the whole bevel at z = -halfDepth; at a quarter turn it is
            // at full size.
            const float a = glm::half_pi<float>() * (static_cast<float>(end) + Fraction(k, steps));
            const float zc = end == 0 ? -halfDepth + bevel : halfDepth - bevel;
            rings.push_back({bevel * (1.0f - std::sin(a)), zc - bevel * std::cos(a), std::sin(a), -std::cos(a),
                             Fraction(end * (steps + 1) + k, 2 * steps + 1)});
        }

    const std::vector<Column> columns = SideColumns(outline);
    // Rings are the rows and columns the columns, the order Grid needs. The outline must run
    // counter-clockwise for the side to face outward.
    for (const Ring& r : rings)
        for (const Column& c : columns)
            g.Add({c.position - c.inset * r.inset, r.z}, glm::normalize(glm::vec3(c.normal * r.sine, r.cosine)),
                  {c.u, r.v});
    g.Grid(0, static_cast<int>(columns.size()), static_cast<int>(rings.size()));

    std::vector<glm::vec2> face;
    face.reserve(outline.size());
    // The same inset as the first and last ring, so the caps meet the side without a gap.
    for (const glm::vec2& p : outline) face.push_back(p - InsetDirection(p) * bevel);
    AddCap(g, face, -halfDepth, -1.0f);
    AddCap(g, face, halfDepth, 1.0f);
    return g.Build("Extrude");
}

}  // namespace Engine
