#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace Engine {

// Geometry built in code: vertex streams and a triangle list of three
// indices per triangle. A triangle faces the side its normal
// cross(b - a, c - a) points to (our cameras look along +z with +x right,
// so a front face turns clockwise on screen).
//
// Plain data, no GPU state: the renderer keeps its buffers in a cache keyed by
// id() and rebuilds them when version() changes. Every setter bumps the
// version. Normals, uvs and colours are optional streams; when present each
// holds one entry per vertex (missing colours draw white, missing uvs zero).
class Mesh {
public:
    Mesh();
    // A copy is a new mesh with its own id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    void SetVertices(std::vector<glm::vec3> vertices);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUV(std::vector<glm::vec2> uv);
    void SetColors(std::vector<glm::vec4> colors);
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    std::size_t vertexCount() const { return vertices_.size(); }
    std::size_t triangleCount() const { return triangles_.size() / 3; }

    // Smooth normals: each vertex gets the area-weighted sum of the faces
    // that use it, so only vertices that are shared get blended.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // True when every stream matches the vertex count and every index is in
    // range; the renderer skips meshes that are not.
    bool IsValid() const;

private:
    void Touch() { ++version_; }

    std::uint64_t id_;
    std::uint32_t version_ = 1;
    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
};

}  // namespace Engine
