#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// Closed 2D outlines for flat or extruded shapes (MeshBuilder::Extrude,
// MeshBuilder::Flat). Every outline runs counter-clockwise in the x-y plane
// (x right, y up) and is star-shaped around the origin, so a fan from the
// origin covers it without overlaps. Shapes given by a diameter are centred
// on the circle through their outermost corners; shapes given by a width and
// height on their bounding box.
class Outline {
public:
    // sides >= 3; the first corner points straight up.
    static std::vector<glm::vec2> RegularPolygon(int sides, float diameter);
    static std::vector<glm::vec2> Circle(float diameter, int segments = 48);
    // points >= 3; innerRatio is the inner corners' radius over the tips'.
    static std::vector<glm::vec2> Star(int points, float diameter, float innerRatio = 0.5f);
    static std::vector<glm::vec2> Heart(float width, float height, int segments = 64);
    static std::vector<glm::vec2> Diamond(float width, float height);
    // A round drop with its tip up.
    static std::vector<glm::vec2> Drop(float width, float height, int segments = 48);

    // Twice the signed area: positive for a counter-clockwise outline.
    static float SignedArea(const std::vector<glm::vec2>& outline);
    // True when the fan from the origin has no flipped or empty triangle.
    static bool IsStarShapedAroundOrigin(const std::vector<glm::vec2>& outline);

private:
    // Moves the outline so that its bounding box is centred on the origin,
    // then scales it to the given size.
    static void Fit(std::vector<glm::vec2>& outline, float width, float height);
};

}  // namespace Engine
