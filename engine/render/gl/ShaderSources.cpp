/*
 * Holds the GLSL text of four vertex and fragment pairs: meshes, the background gradient, quads
 * and the edge filter. Within a pair, the out variables of the vertex stage must match the in
 * variables of the fragment stage by name and type. The gradient and the edge filter share one
 * layer format, colours over black with coverage in alpha, so a layer can be filtered first and
 * have the gradient put behind it afterwards. Each string opens with #version because GLSL ES 3.00
 * wants it on the first line; a define such as FLAG_EDGES has to go in after that line.
 */
#include "engine/render/gl/ShaderSources.h"

namespace Engine {

// Locations 0 to 3 are the ones GpuMeshCache::Upload fills, in the same order. Normals have their
// own matrix because a model matrix with uneven scale would tilt them off the surface. They are
// not normalised here, since interpolation across the triangle shortens them anyway; the fragment
// stage does it.
const char* const ShaderSources::kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// u_lightDirection, and u_camera.xyz when w is 0, must have unit length, as they are used without
// normalising. Diffuse light wraps a little past the terminator: a dot product of 1 gives 1, 0
// gives 0.2, and -0.25 or less gives 0. Specular is cut off where the surface faces away from the
// light. Scaling turns a lit colour of (2, 1, 0) into (1, 0.5, 0), keeping its hue; specular and
// rim are added after that, so highlights can still go towards white before the final clamp. Back
// faces flip the normal and are lit as fronts.
const char* const ShaderSources::kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_color;
uniform vec4 u_baseColor;
uniform int u_lit;
uniform vec3 u_lightDirection;  // the way the light travels
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform vec4 u_camera;  // w = 1: xyz is the eye; w = 0: xyz is the view direction
uniform float u_smoothness;
uniform float u_shininess;  // the specular exponent, from the smoothness
uniform float u_rimStrength;
// 1: the alpha written says the mesh covers its pixels whole (an opaque
// mesh over a background drawn apart); 0: the colour's own alpha.
uniform int u_covers;
out vec4 o_color;
void main() {
    vec4 base = u_baseColor * v_color;
    if (u_covers == 1) base.a = 1.0;
    if (u_lit == 0) {
        o_color = base;
        return;
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = u_camera.w > 0.5 ? normalize(u_camera.xyz - v_worldPosition) : -u_camera.xyz;
    vec3 toLight = -u_lightDirection;
    vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
    float diffuse = clamp((dot(n, toLight) + 0.25) / 1.25, 0.0, 1.0);
    float facing = max(dot(n, normalize(toLight + toEye)), 0.0);
    float specular = pow(facing, u_shininess) * u_smoothness * step(0.0, dot(n, toLight));
    float away = 1.0 - max(dot(n, toEye), 0.0);
    float rim = away * away * away * u_rimStrength;
    vec3 lit = base.rgb * (ambient + u_lightColor * diffuse);
    // Over-bright light scales all channels alike: clipping them one by one
    // would turn orange to gold and pure colours to pastel.
    lit /= max(1.0, max(lit.r, max(lit.g, lit.b)));
    vec3 color = lit + u_lightColor * specular + u_skyColor * rim;
    o_color = vec4(min(color, vec3(1.0)), base.a);
}
)";

// Needs no vertex buffer, just a draw of three vertices: ids 0, 1 and 2 give corners (0, 0), (2,
// 0) and (0, 2), which land at (-1, -1), (3, -1) and (-1, 3) in clip space. On screen v_height
// therefore runs from 0 at the bottom to 1 at the top. With z equal to w the triangle lies on the
// far plane.
const char* const ShaderSources::kGradientVertex = R"(#version 300 es
out float v_height;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_height = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The noise shifts a colour by at most half an 8-bit step either way, so a level of 100.3 is
// stored as 101 in about 30% of pixels and as 100 in the rest, which averages out right. The
// scene's colours already carry their coverage, so only the background is scaled: at alpha 0.5 the
// result is the scene plus half the background. Scene texels are fetched by pixel position, so the
// scene has to line up with the target pixel for pixel.
const char* const ShaderSources::kGradientFragment = R"(#version 300 es
precision highp float;
in float v_height;
uniform vec4 u_topColor;
uniform vec4 u_bottomColor;
// 1: the gradient goes behind a layer drawn without it (u_scene: colours
// over black, alpha the share of the pixel covered), finishing the frame.
uniform int u_behind;
uniform sampler2D u_scene;
out vec4 o_color;
void main() {
    vec4 scene = u_behind == 1 ? texelFetch(u_scene, ivec2(gl_FragCoord.xy), 0) : vec4(0.0);
    // Interleaved gradient noise: well spread, and no sine to work out.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    vec4 color = mix(u_bottomColor, u_topColor, clamp(v_height, 0.0, 1.0));
    vec3 background = color.rgb + noise / 255.0;
    if (u_behind == 0) {
        o_color = vec4(background, color.a);
        return;
    }
    // As the 8-bit target would have held it under the scene.
    background = floor(clamp(background, 0.0, 1.0) * 255.0 + 0.5) / 255.0;
    o_color = vec4(scene.rgb + (1.0 - scene.a) * background, 1.0);
}
)";

// Locations 0 to 2 match the layout set in the QuadBatch constructor. There is no model matrix:
// corners must already be in the space that u_viewProjection starts from.
const char* const ShaderSources::kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// A one-channel texture samples as (r, 0, 0, 1), so without the swap it would draw red and opaque.
// The cut-off lies just above one 8-bit step: an alpha of 1/255, about 0.0039, is discarded, while
// 2/255 is kept. It tests the product, so a sprite faded out by its vertex colour is dropped too.
const char* const ShaderSources::kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
// A one-channel texture holds the alpha of white texels in red.
uniform bool u_oneChannel;
out vec4 o_color;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (u_oneChannel) texel = vec4(1.0, 1.0, 1.0, texel.r);
    o_color = texel * v_color;
    // Nothing visible: leave the stencil alone too, so masks take the
    // sprite's shape, not its rectangle.
    if (o_color.a < 0.004) discard;
}
)";

// The same screen-covering triangle, but at z 0, which is depth 0.5 in the default range. That
// lies between the 0 and 1 the copying pass writes, so a depth test can pick out the edge pixels.
// In the filter this feeds, a pixel is an edge when the contrast around it reaches an eighth of
// the brightest luminance, with a floor of 0.04: a brightest value of 0.8 needs 0.1, and one of
// 0.2 needs 0.04. The wider blend is given up for the nearer one when its luminance leaves the
// range of the five pixels read.
const char* const ShaderSources::kEdgeFilterVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The filter works on a layer (colours over black, alpha the share of the
// pixel covered) that a background goes behind later: it finds edges and
// their direction in the luminance the layer shows over that background,
// and blends the layer's own values with those weights. Blending sums to
// one, so the layer blended and then put over the background shows what
// the finished frame blended would (but for the background's own change
// over the few pixels blended, a fraction of an 8-bit step). u_behind is the background's luminance
// at the bottom and at the top of the frame, a straight ramp between; a
// layer that covers every pixel needs none.
const char* const ShaderSources::kEdgeFilterFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_layer;
uniform vec2 u_texel;
uniform vec2 u_behind;
in vec2 v_uv;
out vec4 o_color;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec4 At(vec2 offset) { return texture(u_layer, v_uv + offset * u_texel); }
// The pixel and its diagonal neighbours are whole texels: fetched without
// filtering, which a software rasteriser does at a fraction of the cost.
ivec2 g_pixel;
ivec2 g_last;
vec4 Texel(int dx, int dy) { return texelFetch(u_layer, clamp(g_pixel + ivec2(dx, dy), ivec2(0), g_last), 0); }
// The luminance the layer's value shows over the background dy rows away.
float Shown(vec4 layer, int dy) {
    float row = clamp(float(g_pixel.y + dy), 0.0, float(g_last.y)) + 0.5;
    return Luma(layer.rgb) + (1.0 - layer.a) * mix(u_behind.x, u_behind.y, row / float(g_last.y + 1));
}
void main() {
    g_pixel = ivec2(gl_FragCoord.xy);
    g_last = textureSize(u_layer, 0) - 1;
    vec4 middle = Texel(0, 0);
    float nw = Shown(Texel(-1, 1), 1);
    float ne = Shown(Texel(1, 1), 1);
    float sw = Shown(Texel(-1, -1), -1);
    float se = Shown(Texel(1, -1), -1);
    float m = Shown(middle, 0);
    float low = min(m, min(min(nw, ne), min(sw, se)));
    float high = max(m, max(max(nw, ne), max(sw, se)));
    bool edge = !(high - low < max(0.04, high * 0.125));
#ifdef FLAG_EDGES
    // The copying pass: every pixel as it is, and in the depth buffer 0
    // where the smoothing pass has work (an edge), 1 where it has none.
    o_color = middle;
    gl_FragDepth = edge ? 0.0 : 1.0;
#else
    if (!edge) {
        o_color = middle;
        return;
    }
    // Across the luminance gradient is along the edge.
    vec2 dir = vec2((nw + ne) - (sw + se), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0));
    vec4 near = 0.5 * (At(dir * (1.0 / 3.0 - 0.5)) + At(dir * (2.0 / 3.0 - 0.5)));
    vec4 far = near * 0.5 + 0.25 * (At(dir * -0.5) + At(dir * 0.5));
    float farLuma = Shown(far, 0);
    o_color = farLuma < low || farLuma > high ? near : far;
#endif
}
)";

}  // namespace Engine
