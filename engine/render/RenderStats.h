#pragma once

namespace Engine {

// What the last frame drew.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int meshes = 0;
    int sprites = 0;
    int particles = 0;
};

}  // namespace Engine
