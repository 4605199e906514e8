/*
 * Checks partial fills in two stages. FillGeometry::Build cuts the filled share of a unit square
 * into four-cornered pieces, and the tests measure their count, winding, area and bounds. A filled
 * Image then maps such pieces onto its rectangle and onto its sprite's part of the texture, which
 * is read back from the canvas's draw list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// Signed area by the shoelace formula: positive when counter-clockwise.
float Area(const glm::vec2 (&c)[4]) {
    // The index wraps, so the last corner joins the first. For (0,0), (1,0), (1,1), (0,1) the
    // terms are 0, 1, 1 and 0, and half their sum is the area 1.
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2& a = c[i];
        const glm::vec2& b = c[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

struct FillCase {
    const char* what;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    int pieces;
    float area;
    // Limits that no corner may cross; they need not be touched. Cases with no pieces leave them
    // empty, since there is no corner to compare.
    glm::vec2 boundsMin, boundsMax;  // of every corner
};

TEST(FillGeometry, CoversTheFilledShareOfTheSquare) {
    // The radial cases expect one piece for each quarter begun, except that a full circle is a
    // single square. Three eighths counter-clockwise from the left is the whole lower left
    // quarter, 0.25, plus a triangle of 0.125 in the lower right one: two pieces, area 0.375,
    // nothing above y = 0.5. An eighth is one such triangle, its edge running from the centre to a
    // corner of the square.
    const FillCase cases[] = {
        {"empty", FillMethod::Horizontal, FillOrigin::Bottom, true, 0.0f, 0, 0.0f, {}, {}},
        {"below zero is empty", FillMethod::Radial360, FillOrigin::Bottom, true, -1.0f, 0, 0.0f, {}, {}},
        {"half from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, 1, 0.5f, {0, 0}, {0.5f, 1}},
        {"half from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, 1, 0.5f, {0.5f, 0}, {1, 1}},
        {"full horizontal", FillMethod::Horizontal, FillOrigin::Left, true, 1.0f, 1, 1.0f, {0, 0}, {1, 1}},
        {"quarter from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, 1, 0.25f, {0, 0},
         {1, 0.25f}},
        {"quarter from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.25f, 1, 0.25f, {0, 0.75f}, {1, 1}},
        {"radial empty", FillMethod::Radial360, FillOrigin::Bottom, true, 0.0f, 0, 0.0f, {}, {}},
        {"radial eighth, clockwise from the bottom", FillMethod::Radial360, FillOrigin::Bottom, true, 0.125f, 1,
         0.125f, {0, 0}, {0.5f, 0.5f}},
        {"radial half, clockwise from the bottom: the left half", FillMethod::Radial360, FillOrigin::Bottom, true,
         0.5f, 2, 0.5f, {0, 0}, {0.5f, 1}},
        {"radial half, counter-clockwise from the bottom: the right half", FillMethod::Radial360, FillOrigin::Bottom,
         false, 0.5f, 2, 0.5f, {0.5f, 0}, {1, 1}},
        {"radial quarter, clockwise from the top", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, 1, 0.25f,
         {0.5f, 0.5f}, {1, 1}},
        {"radial three eighths from the left", FillMethod::Radial360, FillOrigin::Left, false, 0.375f, 2, 0.375f,
         {0, 0}, {1, 0.5f}},
        {"radial seven eighths", FillMethod::Radial360, FillOrigin::Right, true, 0.875f, 4, 0.875f, {0, 0}, {1, 1}},
        {"radial full", FillMethod::Radial360, FillOrigin::Bottom, true, 1.0f, 1, 1.0f, {0, 0}, {1, 1}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Build gets no length, so the array must have room for the largest count it can return.
        FillGeometry::Piece pieces[FillGeometry::kMaxPieces];
        const int count = FillGeometry::Build(c.method, c.origin, c.clockwise, c.amount, pieces);
        // Asserted, because the loop below reads as many pieces as Build reported.
        ASSERT_EQ(count, c.pieces);
        float area = 0.0f;
        for (int p = 0; p < count; ++p) {
            // The small allowance below zero is for rounding. A piece that ran clockwise would
            // also subtract from the sum instead of adding to it.
            EXPECT_GE(Area(pieces[p].corners), -1e-6f) << "piece " << p << " runs clockwise";
            area += Area(pieces[p].corners);
            for (const glm::vec2& corner : pieces[p].corners) {
                EXPECT_GE(corner.x, c.boundsMin.x - 1e-5f);
                EXPECT_GE(corner.y, c.boundsMin.y - 1e-5f);
                EXPECT_LE(corner.x, c.boundsMax.x + 1e-5f);
                EXPECT_LE(corner.y, c.boundsMax.y + 1e-5f);
            }
        }
        EXPECT_NEAR(area, c.area, 1e-5f);
    }
}

TEST(FillGeometry, RadialAreaGrowsWithTheAmount) {
    float previous = 0.0f;
    // Starts at 1, since an amount of 0 has no area and could not exceed the initial 0. The 40
    // steps cross the quarter marks at 10, 20 and 30, and the last one reaches the full square,
    // where a single piece takes over.
    for (int step = 1; step <= 40; ++step) {
        FillGeometry::Piece pieces[FillGeometry::kMaxPieces];
        // Dividing by a float matters: in integers every step below 40 would be 0.
        const int count = FillGeometry::Build(FillMethod::Radial360, FillOrigin::Bottom, true, step / 40.0f, pieces);
        float area = 0.0f;
        for (int p = 0; p < count; ++p) area += Area(pieces[p].corners);
        EXPECT_GT(area, previous) << "at " << step << "/40";
        previous = area;
    }
    EXPECT_NEAR(previous, 1.0f, 1e-5f);
}

class FilledImage : public UiFixture {};

TEST_F(FilledImage, MapsTheFillOntoItsRectangleAndSprite) {
    Canvas& canvas = MakeCanvas();
    auto texture = std::make_shared<Texture>(64, 64);
    Image& image = ImageOn(Element("Bar", canvas, {0, 0}, {100, 200}, {400, 40}), {1, 1, 1, 0.5f});
    // In a 64 by 64 texture this is the part from 0.5 to 1 on both axes.
    image.SetSprite(Sprite::Create(texture, {32, 32, 32, 32}));  // the top right quarter
    image.SetType(Image::Type::Filled);
    // No origin is set, so the corners expected below also fix the left as the side where the fill
    // starts.
    image.SetFillMethod(FillMethod::Horizontal);

    image.SetFillAmount(0.5f);
    const DrawList& half = canvas.BuildDrawList();
    ASSERT_EQ(half.quads().size(), 1u);
    // Refers into the canvas's draw list, so it is used up before the list is built again further
    // down.
    const DrawList::Quad& q = half.quads()[0];
    EXPECT_EQ(q.texture, texture);
    EXPECT_EQ(q.color, glm::vec4(1, 1, 1, 0.5f));
    // Half of the 400 units puts the right edge at 100 + 200 = 300. The sprite is cut in the same
    // proportion, from 0.5 to 0.75, so the picture is uncovered, not squeezed.
    const glm::vec2 positions[4] = {{100, 200}, {300, 200}, {300, 240}, {100, 240}};
    const glm::vec2 uvs[4] = {{0.5f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1}, {0.5f, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.corners[i].position.x, positions[i].x, 1e-3f);
        EXPECT_NEAR(q.corners[i].position.y, positions[i].y, 1e-3f);
        EXPECT_NEAR(q.corners[i].uv.x, uvs[i].x, 1e-6f);
        EXPECT_NEAR(q.corners[i].uv.y, uvs[i].y, 1e-6f);
    }

    // An empty fill gives no quad at all, not one of zero width.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(canvas.BuildDrawList().quads().empty());
    // Amounts above 1 are clamped, so the upper right corner is that of the whole bar, 100 + 400
    // and 200 + 40.
    image.SetFillAmount(7.0f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    EXPECT_EQ(canvas.BuildDrawList().quads()[0].corners[2].position, glm::vec2(500, 240));
    image.SetType(Image::Type::Simple);
    // Without a sprite the image still draws its quad, just with no texture.
    image.SetSprite(nullptr);
    EXPECT_EQ(canvas.BuildDrawList().quads()[0].texture, nullptr);
}

}  // namespace
}  // namespace Engine::UI
