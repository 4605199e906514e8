#include "engine/physics/Intersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Intersection {

namespace {

using Kind = ColliderShape::Kind;

float SegmentPointDistanceSq(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float lengthSq = glm::dot(ab, ab);
    const float t = lengthSq > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 d = a + ab * t - p;
    return glm::dot(d, d);
}

// Squared distance from the segment a..b to a box. In the box's frame the
// squared distance to the box is a sum of per-axis terms, each zero inside
// the slab and quadratic outside, so along the segment it is piecewise
// quadratic with at most six breaks; each piece is minimised exactly.
float SegmentBoxDistanceSq(const glm::vec3& a, const glm::vec3& b, const ColliderShape& box) {
    float o[3];
    float d[3];
    float h[3];
    for (int k = 0; k < 3; ++k) {
        o[k] = glm::dot(a - box.center, box.axes[k]);
        d[k] = glm::dot(b - a, box.axes[k]);
        h[k] = box.halfExtents[k];
    }
    float breaks[8];
    int count = 0;
    breaks[count++] = 0.0f;
    breaks[count++] = 1.0f;
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0.0f) continue;
        for (float side : {-h[k], h[k]}) {
            const float t = (side - o[k]) / d[k];
            if (!(t > 0.0f && t < 1.0f)) continue;
            // Insertion keeps the few breaks sorted.
            int i = count++;
            for (; i > 0 && breaks[i - 1] > t; --i) breaks[i] = breaks[i - 1];
            breaks[i] = t;
        }
    }

    float best = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < count; ++i) {
        const float t0 = breaks[i];
        const float t1 = breaks[i + 1];
        const float mid = 0.5f * (t0 + t1);
        float qa = 0.0f;
        float qb = 0.0f;
        float qc = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float p = o[k] + d[k] * mid;
            if (std::abs(p) <= h[k]) continue;
            const float e = o[k] - (p > 0.0f ? h[k] : -h[k]);
            qa += d[k] * d[k];
            qb += 2.0f * d[k] * e;
            qc += e * e;
        }
        const float t = qa > 0.0f ? std::clamp(-qb / (2.0f * qa), t0, t1) : t0;
        best = std::min(best, std::max(0.0f, (qa * t + qb) * t + qc));
    }
    return best;
}

float BoundingRadius(const ColliderShape& shape) {
    return shape.kind == Kind::Sphere ? shape.radius : glm::length(shape.halfExtents);
}

float ProjectedRadius(const ColliderShape& box, const glm::vec3& axis) {
    float r = 0.0f;
    for (int k = 0; k < 3; ++k) r += box.halfExtents[k] * std::abs(glm::dot(box.axes[k], axis));
    return r;
}

// Separating-axis test of a box swept along motion against a still box. The
// swept box is convex; its face normals are the box's axes and the axes
// crossed with the motion, its edges the box's edges and the motion.
bool SweptBoxesTouch(const ColliderShape& a, const glm::vec3& motion, const ColliderShape& b) {
    glm::vec3 candidates[21];
    float minimumSq[21];
    int count = 0;
    // Near-parallel crosses carry no direction, only rounding: skip them.
    const float unitFloor = 1e-10f;
    const float motionFloor = 1e-10f * glm::dot(motion, motion);
    auto add = [&](const glm::vec3& axis, float floor) {
        candidates[count] = axis;
        minimumSq[count++] = floor;
    };
    for (int i = 0; i < 3; ++i) {
        add(a.axes[i], unitFloor);
        add(b.axes[i], unitFloor);
        add(glm::cross(a.axes[i], motion), motionFloor);
        add(glm::cross(motion, b.axes[i]), motionFloor);
        for (int j = 0; j < 3; ++j) add(glm::cross(a.axes[i], b.axes[j]), unitFloor);
    }
    for (int n = 0; n < count; ++n) {
        const glm::vec3& axis = candidates[n];
        const float lengthSq = glm::dot(axis, axis);
        if (lengthSq == 0.0f || lengthSq < minimumSq[n]) continue;
        const float ra = ProjectedRadius(a, axis);
        const float rb = ProjectedRadius(b, axis);
        const float end = glm::dot(a.center, axis);
        const float start = end - glm::dot(motion, axis);
        const float cb = glm::dot(b.center, axis);
        if (std::min(start, end) - ra > cb + rb || std::max(start, end) + ra < cb - rb) return false;
    }
    return true;
}

bool RaySphere(const ColliderShape& s, const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) {
    const glm::vec3 m = ray.origin - s.center;
    const float c = glm::dot(m, m) - s.radius * s.radius;
    if (c < 0.0f) return false;
    const float b = glm::dot(m, ray.direction);
    if (b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = std::max(0.0f, t);
    const glm::vec3 outward = ray.GetPoint(distance) - s.center;
    // A point-sized sphere has no surface direction; face the ray.
    normal = glm::dot(outward, outward) > 0.0f ? glm::normalize(outward) : -ray.direction;
    return true;
}

bool RayBox(const ColliderShape& box, const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) {
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float o = glm::dot(ray.origin - box.center, box.axes[k]);
        const float d = glm::dot(ray.direction, box.axes[k]);
        const float h = box.halfExtents[k];
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > h) return false;
            continue;
        }
        float t0 = (-h - o) / d;
        float t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = k;
            enterSign = d > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

}  // namespace

bool Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) {
    if (glm::dot(ray.direction, ray.direction) == 0.0f) return false;
    return shape.kind == Kind::Sphere ? RaySphere(shape, ray, maxDistance, distance, normal)
                                      : RayBox(shape, ray, maxDistance, distance, normal);
}

bool Overlap(const ColliderShape& a, const ColliderShape& b) { return SweptOverlap(a, glm::vec3(0.0f), b); }

bool SweptOverlap(const ColliderShape& moving, const glm::vec3& motion, const ColliderShape& other) {
    const glm::vec3 start = moving.center - motion;
    // Bounding spheres first: most pairs are far apart.
    const float reach = BoundingRadius(moving) + BoundingRadius(other);
    const bool near = SegmentPointDistanceSq(start, moving.center, other.center) <= reach * reach;
    if (!near || (moving.kind == Kind::Sphere && other.kind == Kind::Sphere)) return near;
    if (moving.kind == Kind::Sphere) {
        return SegmentBoxDistanceSq(start, moving.center, other) <= moving.radius * moving.radius;
    }
    if (other.kind == Kind::Sphere) {
        // Seen from the box, the sphere moves the opposite way.
        return SegmentBoxDistanceSq(other.center + motion, other.center, moving) <= other.radius * other.radius;
    }
    return SweptBoxesTouch(moving, motion, other);
}

}  // namespace Engine::Intersection
