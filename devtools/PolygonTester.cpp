/*
 * Builds a flat mesh from the handler's outline points and shows it on this object with the
 * handler's material. handler must be set before the call.
 */
#include "devtools/PolygonTester.h"

#include "devtools/PointGizmoHandler.h"
#include "devtools/Triangulator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Zu::Utility::Triangulator {

void PolygonTester::DoTriangulate() {
    vertices2D = handler->GetPoints();
    meshMaterial = handler->GetMaterial();
    const std::vector<int> indices = Triangulator(vertices2D).Triangulate();

    // The vertices keep the order of the outline points, so the triangle indices worked out in 2D
    // fit them unchanged.
    std::vector<glm::vec3> vertices;
    vertices.reserve(vertices2D.size());
    for (const glm::vec2& point : vertices2D) vertices.emplace_back(point, 0.0f);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::vector<std::uint32_t>(indices.begin(), indices.end()));
    // Normals and bounds are derived from the geometry, so both vertices and triangles must be set
    // first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();

    // The engine's renderer holds its mesh itself: it is the filter as well.
    auto* renderer = gameObject().AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(meshMaterial);
}

}  // namespace Zu::Utility::Triangulator
