/*
 * Adds one red sphere per stored point; with no points it returns before changing the current
 * colour.
 */
#include "devtools/PointGizmoHandler.h"

#include "devtools/Gizmos.h"

namespace Zu::Utility::Triangulator {

void PointGizmoHandler::OnDrawGizmos(Gizmos& gizmos) const {
    if (vertices.empty()) return;
    gizmos.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    for (const glm::vec2& point : vertices) gizmos.DrawSphere(glm::vec3(point, 0.0f), kMarkerRadius);
}

}  // namespace Zu::Utility::Triangulator
