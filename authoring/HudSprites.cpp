/*
 * Draws the HUD's icons in code, as signed distance shapes sampled once per pixel and turned into
 * sprites. Single-tone icons go through Draw, which makes a white picture with the shape in its
 * alpha and can cut a slash through it. Pictures of several parts go through Painted, which gives
 * each pixel a Sheet that the parts are laid on from back to front, so the order of the Paint
 * calls decides what covers what. Shapes are combined by arithmetic on distances: the minimum
 * joins, the maximum intersects, and the maximum with a negated distance cuts away. The functions
 * share no mutable state.
 */
#include "authoring/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "authoring/CandyMeshes.h"
#include "engine/render/Outline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// Shapes are signed distances in units of the icon's side (0..1, y up);
// negative inside.
using Shape = std::function<float(glm::vec2)>;

// Finds the nearest point of the line from a to b and measures from there. Clamping t to the ends
// gives the stroke round caps that reach halfWidth beyond a and b. The two points must differ, as
// the squared length is a divisor.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab)) - halfWidth;
}

// The half size includes the rounding, so radius must not exceed the smaller half. For half (0.36,
// 0.31) and radius 0.05, the centre gives q = (-0.31, -0.26) and a result of -0.26 - 0.05 = -0.31,
// the depth below the nearest side.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - (half - radius);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Disc(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// An arc of a ring around centre, between the angles (radians) from +x.
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth, float from, float to) {
    const glm::vec2 d = p - centre;
    const float angle = std::atan2(d.y, d.x);
    // Outside the angles the result is a flat 1.0, far enough to leave the pixel empty, so the
    // ends are cut straight with no caps. The angle comes from atan2, so a range cannot run across
    // the -x direction.
    if (angle < from || angle > to) return 1.0f;
    return std::abs(glm::length(d) - radius) - halfWidth;
}

float Union(float a, float b) { return std::min(a, b); }

// Half the width of a line, in icon units: a full stroke is 0.09 of the side.
constexpr float kStroke = 0.045f;

// The slash cuts a gap through the icon and then draws itself.
float Slashed(float shape, glm::vec2 p) {
    const glm::vec2 a{0.18f, 0.82f};
    const glm::vec2 b{0.82f, 0.18f};
    // The gap's half width is 0.045 * 2.2 = 0.099 against 0.045 for the slash, which leaves 0.054
    // clear on each side of it.
    const float gap = Segment(p, a, b, kStroke * 2.2f);
    return Union(std::max(shape, -gap), Segment(p, a, b, kStroke));
}

std::shared_ptr<Engine::Sprite> Draw(int pixels, Shape shape, bool slashed) {
    const float size = static_cast<float>(pixels);
    auto texture = Engine::Texture::FromFunction(pixels, pixels, [=](glm::vec2 uv) {
        const float d = slashed ? Slashed(shape(uv), uv) : shape(uv);
        // Multiplying by the size turns the distance into pixels, so the edge fades over one
        // pixel: half a pixel inside gives alpha 1, on the edge 0.5, half a pixel outside 0. The
        // colour stays white even where alpha is 0, so filtering cannot pull in a dark fringe.
        return glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(0.5f - d * size, 0.0f, 1.0f));
    });
    return Engine::Sprite::Create(std::move(texture));
}

// Multi-part pictures are painted part over part, in straight alpha, on a
// transparent square; a part covers a pixel by its signed distance, given
// in icon units and softened over one texel.
struct Sheet {
    float texel;  // one pixel in icon units
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 0.0f};

    // Lays one part over what the sheet holds. The mix is divided by the new alpha because the
    // colour is stored unmultiplied: a half-covered part on an empty sheet keeps its full rgb with
    // alpha 0.5.
    void Paint(float distance, const glm::vec3& rgb) {
        const float a = std::clamp(0.5f - distance / texel, 0.0f, 1.0f);
        // Besides saving work, this keeps the division below from being 0 / 0 on a pixel that is
        // still empty.
        if (a <= 0.0f) return;
        const float alpha = a + colour.a * (1.0f - a);
        const glm::vec3 mixed = (rgb * a + glm::vec3(colour) * colour.a * (1.0f - a)) / alpha;
        colour = glm::vec4(mixed, alpha);
    }
    // A grey, for pictures tinted by their Image.
    void Paint(float distance, float grey) { Paint(distance, glm::vec3(grey)); }
};

// The paint function runs for every pixel with a fresh Sheet, so outlines that do not depend on
// the pixel are best fitted beforehand and captured.
std::shared_ptr<Engine::Sprite> Painted(int pixels, const std::function<void(Sheet&, glm::vec2)>& paint) {
    const float texel = 1.0f / static_cast<float>(pixels);
    auto texture = Engine::Texture::FromFunction(pixels, pixels, [=](glm::vec2 uv) {
        Sheet sheet{texel};
        paint(sheet, uv);
        return sheet.colour;
    });
    return Engine::Sprite::Create(std::move(texture));
}

// Takes the distance to the nearest edge and a sign from counting crossings. j trails i and starts
// at the last corner, so the outline closes itself and the first corner need not be repeated.
// Winding does not matter. A level edge never counts as crossed, which also keeps its zero height
// out of the division.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& corners) {
    float nearest = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[j], b = corners[i];
        nearest = std::min(nearest, Segment(p, a, b, 0.0f));
        // Even-odd crossings of a ray towards +x.
        if ((b.y > p.y) != (a.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
    // Close enough near the edge, which is all the soft edge needs.
    const glm::vec2 q = (p - centre) / radii;
    // Scaling by the smaller radius understates distances towards the ends of the long axis, so
    // rims grow wider there: with radii 0.45 and 0.29, a rim of 0.045 becomes about 0.07 at the
    // far left and right.
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

// Returns the offset from centre, not a point in the icon, so the shape tested with it is placed
// around (0, 0). Since the sample point is turned anticlockwise, the shape appears turned
// clockwise by the same angle.
glm::vec2 Turned(glm::vec2 p, glm::vec2 centre, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    const glm::vec2 d = p - centre;
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

// Corners moved so that their bounding box is centred on `centre` (icon
// units), its longer side `extent` of the icon's.
struct Fitted {
    std::vector<glm::vec2> corners;
    // Icon units per unit of the original corners, for converting other measures of the same
    // outline.
    float scale;
};

// The corners must span some width or height, as the longer side is a divisor. An outline 2 wide
// and 1 high with extent 0.86 gets scale 0.43 and comes out 0.86 by 0.43.
Fitted FitToIcon(const std::vector<glm::vec2>& corners, float extent, glm::vec2 centre = glm::vec2(0.5f)) {
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    const glm::vec2 size = high - low;
    const float scale = extent / std::max(size.x, size.y);
    const glm::vec2 middle = (low + high) * 0.5f;
    Fitted fitted{{}, scale};
    for (const glm::vec2& c : corners) fitted.corners.push_back((c - middle) * scale + centre);
    return fitted;
}

// Tones of the tinted pictures: an outline a little darker than the body,
// the body, and the lightest parts at the tint itself.
constexpr float kRimTone = 0.62f;
constexpr float kBodyTone = 0.86f;
constexpr float kLightTone = 1.0f;
constexpr float kRim = 0.045f;

// A part with a darker rim: the rim is the outer kRim of it.
void Rimmed(Sheet& sheet, float distance, float body) {
    // Adding kRim to the distance moves the edge inwards, so the second coat leaves a band of the
    // first showing. Little body is left in a small part: a disc of radius 0.06 keeps a core of
    // 0.015.
    sheet.Paint(distance, kRimTone);
    sheet.Paint(distance + kRim, body);
}

std::shared_ptr<Engine::Sprite> CandyEmblem(const CandyMeshes::Silhouette& silhouette, int pixels) {
    const Fitted fitted = FitToIcon(silhouette.outline, 0.86f);
    // The hole is given as a diameter in the silhouette's units, hence the scale and the half.
    const float hole = silhouette.holeDiameter * fitted.scale * 0.5f;
    return Painted(pixels, [=](Sheet& sheet, glm::vec2 p) {
        float d = Polygon(p, fitted.corners);
        // Cutting the hole out of the distance itself, before painting, gives the hole a dark rim
        // as well.
        if (hole > 0.0f) d = std::max(d, -Disc(p, glm::vec2(0.5f), hole));
        sheet.Paint(d, kRimTone);
        // Lit from above, like the candies on the board.
        sheet.Paint(d + kRim, glm::mix(kBodyTone, kLightTone, std::clamp(p.y, 0.0f, 1.0f)));
    });
}

// A parcel tied with a ribbon and a bow on top.
void GiftBox(Sheet& sheet, glm::vec2 p) {
    const glm::vec2 centre{0.5f, 0.40f};
    // The loops of the bow mirror each other and tilt down at their outer ends. They come first so
    // that the box, whose top is at 0.71, covers their lower parts.
    for (const float side : {-1.0f, 1.0f})
        Rimmed(sheet, Ellipse(Turned(p, {0.5f + side * 0.13f, 0.78f}, side * 0.45f), {0.0f, 0.0f}, {0.14f, 0.09f}),
               kLightTone);
    const float box = Box(p, centre, {0.36f, 0.31f}, 0.05f);
    Rimmed(sheet, box, kBodyTone * 0.92f);
    const float ribbon = Union(std::abs(p.x - 0.5f) - 0.06f, std::abs(p.y - centre.y) - 0.06f);
    // The two bands are endless, so they are cut to the box less its rim, which keeps the dark
    // outline unbroken where they meet it.
    sheet.Paint(std::max(ribbon, box + kRim), kLightTone);
    Rimmed(sheet, Disc(p, {0.5f, 0.73f}, 0.06f), kLightTone);
}

// A wooden crate: a frame round a panel of planks, braced across.
void Crate(Sheet& sheet, glm::vec2 p) {
    Rimmed(sheet, Box(p, glm::vec2(0.5f), glm::vec2(0.42f), 0.02f), kLightTone);
    const float panel = Box(p, glm::vec2(0.5f), glm::vec2(0.29f), 0.01f);
    Rimmed(sheet, panel, kBodyTone * 0.9f);
    // The seams are endless lines too, cut to the panel, which runs from 0.21 to 0.79.
    for (const float y : {0.43f, 0.57f}) sheet.Paint(std::max(std::abs(p.y - y) - 0.01f, panel), kRimTone);
    Rimmed(sheet, std::max(Segment(p, {0.21f, 0.21f}, {0.79f, 0.79f}, 0.065f), panel), kLightTone);
}

// A balloon on a string, with a shine.
void Balloon(Sheet& sheet, glm::vec2 p) {
    // Starts well outside, so the first Union simply takes the first piece of string.
    float string = 1.0f;
    const glm::vec2 wave[] = {{0.5f, 0.20f}, {0.45f, 0.14f}, {0.54f, 0.08f}, {0.48f, 0.02f}};
    for (int i = 0; i < 3; ++i) string = Union(string, Segment(p, wave[i], wave[i + 1], 0.014f));
    sheet.Paint(string, kRimTone);
    Rimmed(sheet, Polygon(p, {{0.5f, 0.27f}, {0.44f, 0.19f}, {0.56f, 0.19f}}), kBodyTone);
    // Painted after the knot: the balloon reaches down to 0.25 and so covers the knot's tip at
    // 0.27.
    Rimmed(sheet, Ellipse(p, {0.5f, 0.60f}, {0.30f, 0.35f}), kBodyTone);
    sheet.Paint(Ellipse(Turned(p, {0.39f, 0.72f}, 0.6f), {0.0f, 0.0f}, {0.05f, 0.09f}), kLightTone);
}

// A plate seen at a slant, so that it reads as a plate and not as a ring:
// a wide rim round a shallow well.
void Plate(Sheet& sheet, glm::vec2 p) {
    Rimmed(sheet, Ellipse(p, {0.5f, 0.46f}, {0.45f, 0.29f}), kBodyTone);
    // The well sits 0.03 above the plate's centre, so more rim shows in front (0.15) than behind
    // (0.09), which gives the slant.
    const float well = Ellipse(p, {0.5f, 0.49f}, {0.29f, 0.17f});
    sheet.Paint(well, kLightTone);
    // The absolute value turns the filled well into a line along its edge, 0.014 to either side.
    sheet.Paint(std::abs(well) - 0.014f, kRimTone);
    sheet.Paint(Ellipse(Turned(p, {0.30f, 0.56f}, -0.35f), {0.0f, 0.0f}, {0.07f, 0.025f}), kLightTone);
}

std::shared_ptr<Engine::Sprite> SpecialTaskPicture(CandyObjectType kind, int pixels) {
    switch (kind) {
        case CandyObjectType::BoxOneSpecialTaskCandy: return Painted(pixels, GiftBox);
        case CandyObjectType::BoxDoubleSpecialTaskCandy: return Painted(pixels, Crate);
        case CandyObjectType::BallonSpecialTaskCandy: return Painted(pixels, Balloon);
        case CandyObjectType::PlateSpecialTaskCandy: return Painted(pixels, Plate);
        // No picture for other kinds; TaskPicture passes this null on to its caller.
        default: return nullptr;
    }
}

glm::vec3 Lighter(const glm::vec3& colour, float amount) { return glm::mix(colour, glm::vec3(1.0f), amount); }

}  // namespace

// The two strokes share the point (0.42, 0.32), where their round caps make a smooth corner.
std::shared_ptr<Engine::Sprite> HudSprites::Tick(int pixels) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            return Union(Segment(p, {0.24f, 0.52f}, {0.42f, 0.32f}, 0.07f),
                         Segment(p, {0.42f, 0.32f}, {0.78f, 0.70f}, 0.07f));
        },
        false);
}

std::shared_ptr<Engine::Sprite> HudSprites::Cross(int pixels) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            return Union(Segment(p, {0.28f, 0.28f}, {0.72f, 0.72f}, 0.07f),
                         Segment(p, {0.28f, 0.72f}, {0.72f, 0.28f}, 0.07f));
        },
        false);
}

std::shared_ptr<Engine::Sprite> HudSprites::Speaker(int pixels, bool slashed) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            const float body = Box(p, {0.27f, 0.5f}, {0.08f, 0.10f}, 0.02f);
            // The cone: a trapezoid widening to the right.
            const float t = std::clamp((p.x - 0.32f) / 0.18f, 0.0f, 1.0f);
            // Grows from 0.10, the half height of the body, at x = 0.32 to 0.24 at x = 0.50, so
            // the cone continues the body without a step.
            const float halfHeight = 0.10f + 0.14f * t;
            const float cone = std::max({0.32f - p.x, p.x - 0.50f, std::abs(p.y - 0.5f) - halfHeight});
            const float waves = Union(Arc(p, {0.50f, 0.5f}, 0.12f, kStroke * 0.8f, -0.9f, 0.9f),
                                      Arc(p, {0.50f, 0.5f}, 0.24f, kStroke * 0.8f, -0.9f, 0.9f));
            return Union(Union(body, cone), waves);
        },
        slashed);
}

std::shared_ptr<Engine::Sprite> HudSprites::Note(int pixels, bool slashed) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            const float heads = Union(Disc(p, {0.33f, 0.30f}, 0.09f), Disc(p, {0.67f, 0.36f}, 0.09f));
            // Each stem stands 0.08 right of its head's centre, inside the radius of 0.09, so the
            // two join.
            const float stems = Union(Segment(p, {0.41f, 0.30f}, {0.41f, 0.74f}, kStroke * 0.8f),
                                      Segment(p, {0.75f, 0.36f}, {0.75f, 0.80f}, kStroke * 0.8f));
            const float beam = Segment(p, {0.41f, 0.74f}, {0.75f, 0.80f}, kStroke * 1.4f);
            return Union(Union(heads, stems), beam);
        },
        slashed);
}

std::shared_ptr<Engine::Sprite> HudSprites::Vibration(int pixels, bool slashed) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            // The absolute value keeps only a line along the box's edge, so the middle stays
            // clear.
            const float outline = std::abs(Box(p, {0.5f, 0.5f}, {0.13f, 0.24f}, 0.05f)) - kStroke * 0.7f;
            float marks = 1.0f;
            for (const float side : {-1.0f, 1.0f})
                for (const float offset : {0.21f, 0.31f})
                    marks = Union(marks, Segment(p, {0.5f + side * offset, 0.40f}, {0.5f + side * offset, 0.60f},
                                                 kStroke * 0.7f));
            return Union(outline, marks);
        },
        slashed);
}

std::shared_ptr<Engine::Sprite> HudSprites::Bulb(int pixels, bool slashed) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            const float glass = std::abs(Disc(p, {0.5f, 0.58f}, 0.21f)) - kStroke * 0.7f;
            const float base = Box(p, {0.5f, 0.29f}, {0.09f, 0.07f}, 0.02f);
            const float filament = Segment(p, {0.44f, 0.52f}, {0.56f, 0.52f}, kStroke * 0.5f);
            return Union(Union(glass, base), filament);
        },
        slashed);
}

std::shared_ptr<Engine::Sprite> HudSprites::TaskPicture(CandyObjectType kind, int pixels) {
    // The candy's size only scales the outline, which is fitted anyway.
    const CandyMeshes::Silhouette silhouette = CandyMeshes::StandardCandySilhouette(kind, 1.0f);
    // An empty outline means the kind has no candy silhouette; testing it first also keeps
    // FitToIcon from being given no corners.
    if (!silhouette.outline.empty()) return CandyEmblem(silhouette, pixels);
    return SpecialTaskPicture(kind, pixels);
}

std::shared_ptr<Engine::Sprite> HudSprites::Bomb(int pixels, const IconColors& colors) {
    const Fitted spark = FitToIcon(Engine::Outline::Star(8, 1.0f, 0.45f), 0.24f, {0.83f, 0.87f});
    return Painted(pixels, [=](Sheet& sheet, glm::vec2 p) {
        const glm::vec2 centre{0.45f, 0.42f};
        const float body = Disc(p, centre, 0.33f);
        sheet.Paint(body, colors.body);
        // A disc with a slightly smaller one, shifted down and right, cut out of it: a crescent of
        // light remains at the upper left.
        sheet.Paint(std::max(Disc(p, {0.36f, 0.52f}, 0.15f), -Disc(p, {0.40f, 0.48f}, 0.14f)),
                     Lighter(colors.body, 0.45f));
        sheet.Paint(Box(Turned(p, {0.66f, 0.70f}, 0.78f), glm::vec2(0.0f), {0.09f, 0.06f}, 0.02f),
                     Lighter(colors.body, 0.25f));
        sheet.Paint(Union(Segment(p, {0.68f, 0.74f}, {0.74f, 0.84f}, 0.022f),
                           Segment(p, {0.74f, 0.84f}, {0.80f, 0.86f}, 0.022f)),
                     colors.trim);
        // Painted after the fuse, to cover its end at (0.80, 0.86).
        sheet.Paint(Polygon(p, spark.corners), colors.flame);
        sheet.Paint(Disc(p, {0.83f, 0.87f}, 0.035f), Lighter(colors.flame, 0.7f));
    });
}

std::shared_ptr<Engine::Sprite> HudSprites::Rocket(int pixels, const IconColors& colors) {
    // Corners are offsets from the rocket's middle, y towards its nose, because Turned returns
    // such offsets.
    const std::vector<glm::vec2> fin{{0.06f, -0.02f}, {0.20f, -0.22f}, {0.06f, -0.17f}};
    const std::vector<glm::vec2> nose{{-0.095f, 0.14f}, {0.095f, 0.14f}, {0.0f, 0.36f}};
    return Painted(pixels, [=](Sheet& sheet, glm::vec2 uv) {
        // Drawn pointing up, then turned to fly to the upper right.
        const glm::vec2 p = Turned(uv, glm::vec2(0.5f), glm::radians(45.0f));
        sheet.Paint(Ellipse(p, {0.0f, -0.29f}, {0.075f, 0.13f}), colors.flame);
        sheet.Paint(Ellipse(p, {0.0f, -0.25f}, {0.04f, 0.08f}), Lighter(colors.flame, 0.7f));
        // Mirroring the sample point draws both fins from one outline. Their inner edges, 0.06
        // from the axis, are then hidden by the body, which is 0.10 to each side.
        for (const float side : {-1.0f, 1.0f}) sheet.Paint(Polygon(glm::vec2(p.x * side, p.y), fin), colors.trim);
        sheet.Paint(Box(p, {0.0f, 0.0f}, {0.10f, 0.21f}, 0.09f), colors.body);
        sheet.Paint(Polygon(p, nose), colors.trim);
        sheet.Paint(Disc(p, {0.0f, 0.03f}, 0.055f), Lighter(colors.body, 0.85f));
        sheet.Paint(std::abs(Disc(p, {0.0f, 0.03f}, 0.055f)) - 0.012f, Lighter(colors.body, 0.3f));
    });
}

std::shared_ptr<Engine::Sprite> HudSprites::Star(int pixels) {
    const Fitted star = FitToIcon(Engine::Outline::Star(5, 1.0f, 0.48f), 0.94f);
    // A single flat tone at full white, so a tint shows unchanged.
    return Painted(pixels, [=](Sheet& sheet, glm::vec2 p) { sheet.Paint(Polygon(p, star.corners), kLightTone); });
}

std::shared_ptr<Engine::Sprite> HudSprites::Globe(int pixels) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            const glm::vec2 centre{0.5f, 0.5f};
            const float rim = std::abs(Disc(p, centre, 0.28f)) - kStroke * 0.7f;
            const float meridian = std::abs(Ellipse(p, centre, {0.12f, 0.28f})) - kStroke * 0.6f;
            const float lines = Union(Segment(p, {0.22f, 0.5f}, {0.78f, 0.5f}, kStroke * 0.6f),
                                      Segment(p, {0.5f, 0.22f}, {0.5f, 0.78f}, kStroke * 0.6f));
            // The meridian's line swells at the poles, where Ellipse understates distance, to
            // about 0.34 from the centre; this trims it to the rim's outer edge at about 0.31.
            return std::max(Union(Union(rim, meridian), lines), Disc(p, centre, 0.28f + kStroke * 0.7f));
        },
        false);
}
