#pragma once

namespace Engine {

// The built-in GLSL ES 3.00 programs.
struct ShaderSources {
    // Meshes: lit (hemispheric ambient, a directional light with a soft
    // terminator, Blinn-Phong specular, rim) or unlit.
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    // A full-screen vertical gradient, dithered against banding; or the same
    // gradient put behind a scene drawn without it.
    static const char* const kGradientVertex;
    static const char* const kGradientFragment;
    // Textured, vertex-coloured quads: sprites, particles and the interface.
    static const char* const kQuadVertex;
    static const char* const kQuadFragment;
    // A frame copied through an edge-smoothing filter: where the luminance
    // around a pixel jumps, it blends along the edge (the approximate
    // anti-aliasing of a single post pass). It filters a layer that a
    // background goes behind later, as that background will show it.
    static const char* const kEdgeFilterVertex;
    static const char* const kEdgeFilterFragment;
};

}  // namespace Engine
