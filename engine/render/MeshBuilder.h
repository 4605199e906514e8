#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace Engine {

// Meshes built in code, each centred on the origin with outward normals, uvs
// and bounds. Solids of revolution turn about +y; flat shapes lie in the x-y
// plane facing -z (towards a camera that looks along +z), like a sprite;
// extruded shapes have their front face there too and their depth along z.
class MeshBuilder {
public:
    // A point of a profile turned about +y: (distance from the axis, height)
    // and the outward normal in the same plane. Profiles run so that the
    // normal lies to the left of the direction of travel (top to bottom on the
    // outside of a solid); two points at one place make a sharp edge.
    struct ProfilePoint {
        glm::vec2 position;
        glm::vec2 normal;
    };

    static std::shared_ptr<Mesh> Lathe(const std::vector<ProfilePoint>& profile, int segments);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32, int rings = 16);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 32, int rings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 32);
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 32);
    static std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tubeRadius = 0.15f, int segments = 32,
                                       int sides = 16);

    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // radius is clamped to half the smallest side; segments per rounded edge.
    static std::shared_ptr<Mesh> RoundedBox(const glm::vec3& size, float radius, int segments = 4);

    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 48);
    // A flat shape from an outline of the kind Outline makes.
    static std::shared_ptr<Mesh> Flat(const std::vector<glm::vec2>& outline);
    // A solid from an outline of the kind Outline makes, with soft edges:
    // bevel is the radius of the rounding (clamped to half the depth and to
    // the outline's nearest reach from the origin).
    static std::shared_ptr<Mesh> Extrude(const std::vector<glm::vec2>& outline, float depth, float bevel = 0.0f,
                                         int bevelSegments = 3);
};

}  // namespace Engine
