#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

// Checks of a built mesh's shape, shared by the tests of meshes.

// Volume enclosed by a closed mesh (divergence theorem); negative when its
// triangles face inwards.
float SignedVolume(const Mesh& mesh);
// Triangles whose winding disagrees with the normals they are shaded with
// (empty triangles are not counted).
int MisWoundTriangles(const Mesh& mesh);
// Each edge is shared by exactly two triangles, once each way; vertices at
// one place (seams, creases) count as one point of the surface.
bool Watertight(const Mesh& mesh);

}  // namespace Engine
