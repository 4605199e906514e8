/*
 * Generates the corners of closed 2D shapes and checks them. In the polygon, star and drop, angles
 * start at straight up and grow to the left, which makes the outlines run counter-clockwise as the
 * fan test requires. Shapes sized by a diameter are placed directly on their circle, while the
 * heart and the drop are traced in units of their own and then stretched by Fit to the size asked
 * for.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {
// Twice the signed area of the triangle origin, a, b: positive when b lies counter-clockwise from
// a.
float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
float Fraction(int i, int n) { return static_cast<float>(i) / static_cast<float>(n); }
}  // namespace

std::vector<glm::vec2> Outline::RegularPolygon(int sides, float diameter) {
    sides = std::max(sides, 3);
    std::vector<glm::vec2> out;
    out.reserve(static_cast<std::size_t>(sides));
    const float radius = diameter * 0.5f;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::half_pi<float>() + glm::two_pi<float>() * Fraction(i, sides);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return out;
}

std::vector<glm::vec2> Outline::Circle(float diameter, int segments) { return RegularPolygon(segments, diameter); }

std::vector<glm::vec2> Outline::Star(int points, float diameter, float innerRatio) {
    points = std::max(points, 3);
    std::vector<glm::vec2> out;
    out.reserve(static_cast<std::size_t>(points) * 2);
    const float outer = diameter * 0.5f;
    const float inner = outer * innerRatio;
    for (int i = 0; i < points * 2; ++i) {
        const float a = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        // Tips and inner corners alternate: 5 points make 10 corners 36 degrees apart, with the
        // even ones on the outer circle.
        const float r = i % 2 == 0 ? outer : inner;
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

std::vector<glm::vec2> Outline::Heart(float width, float height, int segments) {
    segments = std::max(segments, 16);
    std::vector<glm::vec2> out;
    out.reserve(static_cast<std::size_t>(segments));
    // The classic heart curve; walking t downwards runs counter-clockwise.
    for (int i = 0; i < segments; ++i) {
        const float t = -glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        out.emplace_back(x, y);
    }
    Fit(out, width, height);
    return out;
}

std::vector<glm::vec2> Outline::Diamond(float width, float height) {
    const float w = width * 0.5f, h = height * 0.5f;
    return {{0.0f, h}, {-w, 0.0f}, {0.0f, -h}, {w, 0.0f}};
}

std::vector<glm::vec2> Outline::Drop(float width, float height, int segments) {
    segments = std::max(segments, 8);
    // A unit circle with a tip at distance tip from its centre; the straight
    // sides touch the circle where the tangents from the tip meet it.
    const float tip = std::max(height / std::max(width * 0.5f, 1e-6f) - 1.0f, 1.05f);
    // With width 1 and height 1.5 the tip is at 2 and touch is 60 degrees, so the arc runs from 60
    // to 300. The floor of 1.05 keeps the tip outside the circle, and this argument below 1, for
    // squat drops.
    const float touch = std::acos(1.0f / tip);  // from the upward axis
    std::vector<glm::vec2> out;
    out.reserve(static_cast<std::size_t>(segments) + 1);
    out.emplace_back(0.0f, tip);
    for (int i = 0; i < segments; ++i) {
        // Dividing by segments - 1 makes the first and last points land exactly on the two tangent
        // points.
        const float a = touch + (glm::two_pi<float>() - 2.0f * touch) * Fraction(i, segments - 1);
        out.emplace_back(-std::sin(a), std::cos(a));
    }
    Fit(out, width, height);
    return out;
}

float Outline::SignedArea(const std::vector<glm::vec2>& outline) {
    float sum = 0.0f;
    // The modulo closes the outline. A diamond 2 by 2 adds 1 four times: 4, twice its area of 2.
    for (std::size_t i = 0; i < outline.size(); ++i) sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum;
}

bool Outline::IsStarShapedAroundOrigin(const std::vector<glm::vec2>& outline) {
    if (outline.size() < 3) return false;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (Cross(outline[i], outline[(i + 1) % outline.size()]) <= 0.0f) return false;
    return true;
}

// The outline must not be empty, since front() is read.
void Outline::Fit(std::vector<glm::vec2>& outline, float width, float height) {
    glm::vec2 low = outline.front(), high = outline.front();
    for (const glm::vec2& p : outline) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::vec2 centre = (low + high) * 0.5f;
    // The floor avoids dividing by zero when the outline has no extent along an axis.
    const glm::vec2 scale = glm::vec2(width, height) / glm::max(high - low, glm::vec2(1e-6f));
    for (glm::vec2& p : outline) p = (p - centre) * scale;
}

}  // namespace Engine
