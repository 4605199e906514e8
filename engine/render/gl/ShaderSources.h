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
    // A finished frame copied through an edge-smoothing filter: where the
    // luminance around a pixel jumps, it blends along the edge (the
    // approximate anti-aliasing of a single post pass).
    static const char* const kEdgeFilterVertex;
    static const char* const kEdgeFilterFragment;
    // Keeps (for a stencil) the pixels near which a frame's layers differ,
    // as far as the edge filter looks for an edge, and discards the others.
    static const char* const kEdgeMarksFragment;
};

}  // namespace Engine
