/*
 * Checks the closed 2D outlines that mesh building starts from: direction, size, position and
 * whether they can be seen whole from the origin. A table feeds the parameterized test, and two
 * further tests cover which way shapes point and which outlines are rejected.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Outline.h"

namespace Engine {
namespace {

struct OutlineCase {
    std::string name;
    std::vector<glm::vec2> points;
    // Expected bounding box size, or zero to check the diameter instead.
    glm::vec2 box;
    // A positive value selects the diameter check and makes the test ignore the box.
    float diameter;
};

const OutlineCase kOutlines[] = {
    {"Heart", Outline::Heart(1.2f, 1.0f), {1.2f, 1.0f}, 0.0f},
    {"Diamond", Outline::Diamond(0.6f, 1.0f), {0.6f, 1.0f}, 0.0f},
    {"Drop", Outline::Drop(0.7f, 1.0f), {0.7f, 1.0f}, 0.0f},
    {"Star", Outline::Star(5, 1.0f, 0.45f), {0.0f, 0.0f}, 1.0f},
    {"Hexagon", Outline::RegularPolygon(6, 0.8f), {0.0f, 0.0f}, 0.8f},
    {"Circle", Outline::Circle(2.0f), {0.0f, 0.0f}, 2.0f},
};

class OutlineShapeTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineShapeTest, RunsCounterClockwiseAroundTheOriginAtItsSize) {
    const OutlineCase& c = GetParam();
    EXPECT_GT(Outline::SignedArea(c.points), 0.0f);
    EXPECT_TRUE(Outline::IsStarShapedAroundOrigin(c.points));
    // The limits start reversed, so the first point replaces both.
    glm::vec2 low(1e9f), high(-1e9f);
    float reach = 0.0f;
    for (const glm::vec2& p : c.points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
        reach = std::max(reach, glm::length(p));
    }
    if (c.diameter > 0.0f) {
        // The farthest corner lies on the circle around the origin, so the hexagon of diameter 0.8
        // must reach 0.4. A star's box is not centred on that circle, which is why its box is not
        // checked.
        EXPECT_NEAR(reach * 2.0f, c.diameter, 1e-5f);
    } else {
        EXPECT_NEAR(high.x - low.x, c.box.x, 1e-5f);
        EXPECT_NEAR(high.y - low.y, c.box.y, 1e-5f);
        // Opposite limits that add up to zero put the box's centre on the origin.
        EXPECT_NEAR(high.x + low.x, 0.0f, 1e-5f);
        EXPECT_NEAR(high.y + low.y, 0.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Outline, OutlineShapeTest, testing::ValuesIn(kOutlines),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

TEST(Outline, ShapesPointTheWayTheirNamesSay) {
    // The star's and the hexagon's first corner is straight up, the drop's tip too.
    EXPECT_NEAR(Outline::Star(5, 1.0f).front().x, 0.0f, 1e-6f);
    EXPECT_GT(Outline::Star(5, 1.0f).front().y, 0.0f);
    const auto drop = Outline::Drop(0.5f, 1.0f);
    EXPECT_NEAR(drop.front().x, 0.0f, 1e-6f);
    // With a height of 1 centred on the origin, the tip is at 0.5.
    EXPECT_NEAR(drop.front().y, 0.5f, 1e-5f);
    // The heart's dip is at the top middle, its point at the bottom.
    const auto heart = Outline::Heart(1.0f, 1.0f);
    EXPECT_NEAR(heart.front().x, 0.0f, 1e-5f);
    // The lobes reach 0.5, so the dip must be lower than that, yet above zero so that the origin
    // stays inside the heart.
    EXPECT_LT(heart.front().y, 0.5f);
    EXPECT_GT(heart.front().y, 0.0f);
}

TEST(Outline, ClockwiseOrFoldedOutlinesAreNotStarShaped) {
    std::vector<glm::vec2> clockwise = Outline::Diamond(1.0f, 1.0f);
    // Reversing keeps the shape and flips the direction, so the signed area turns negative.
    std::reverse(clockwise.begin(), clockwise.end());
    EXPECT_LT(Outline::SignedArea(clockwise), 0.0f);
    EXPECT_FALSE(Outline::IsStarShapedAroundOrigin(clockwise));
    // A crescent wraps round a point outside itself.
    const std::vector<glm::vec2> crescent = {{0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}, {-0.5f, 0.0f}};
    // The crescent runs counter-clockwise overall, with a signed area of 1 + 1 - 0.5 - 0.5 = 1, so
    // the area alone would accept it. Its last two edges turn clockwise as seen from the origin,
    // and that has to be noticed.
    EXPECT_FALSE(Outline::IsStarShapedAroundOrigin(crescent));
    // Two points enclose nothing.
    EXPECT_FALSE(Outline::IsStarShapedAroundOrigin({{0.0f, 0.0f}, {1.0f, 0.0f}}));
}

}  // namespace
}  // namespace Engine
