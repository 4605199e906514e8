/*
 * Reads the stencil state of each quad a canvas emits and compares the whole sequence with the
 * expected one. The stencil counts how many masks cover a pixel: a mask's graphic raises it by
 * one, the graphics below test for that depth, and a closing quad lowers it again. Since this
 * works only in drawing order, the tests compare ordered lists.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/CompareFunction.h"
#include "engine/render/Material.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

using Op = StencilState::Op;

// What the draw list asks of the stencil, quad by quad, for a canvas of
// plain images (one quad each).
class MaskTest : public UiFixture {
protected:
    // Builds the draw list anew at each call and copies the states out, so the result does not
    // depend on the list staying as it is.
    std::vector<StencilState> Stencils() {
        std::vector<StencilState> out;
        for (const DrawList::Quad& q : canvas.BuildDrawList().quads()) out.push_back(q.stencil);
        return out;
    }

    // Set while the fixture is constructed, after its base, so every test body starts with an
    // empty canvas.
    Canvas& canvas = MakeCanvas();
};

// The defaults describe an ordinary graphic inside a mask, which tests the stencil, leaves it
// alone and writes colour.
StencilState State(CompareFunction comp, int ref, Op op = Op::Keep, bool colorWrite = true) {
    return {comp, ref, op, colorWrite};
}

TEST_F(MaskTest, GraphicsOutsideAnyMaskTouchNoStencil) {
    ImageOn(Element("A", canvas));
    ImageOn(Element("B", canvas));
    EXPECT_EQ(Stencils(), (std::vector<StencilState>{{}, {}}));
}

TEST_F(MaskTest, AMaskWritesItsShapeDrawsItsSubtreeInsideAndTakesTheShapeBackAfterwards) {
    RectTransform& mask = Element("Mask", canvas);
    ImageOn(mask);
    mask.gameObject().AddComponent<Mask>();
    ImageOn(Element("Inside", mask));
    ImageOn(Element("After", canvas));
    // The mask takes its pixels from 0 to 1, Inside draws where it finds 1, and the closing quad
    // returns them to 0 without touching colour. Only then can After be drawn with no test.
    EXPECT_EQ(Stencils(), (std::vector<StencilState>{
                              State(CompareFunction::Equal, 0, Op::Increment),
                              State(CompareFunction::Equal, 1),
                              State(CompareFunction::Equal, 1, Op::Decrement, false),
                              {},
                          }));
}

TEST_F(MaskTest, MasksNestAndAHiddenMaskGraphicWritesOnlyTheStencil) {
    RectTransform& outer = Element("Outer", canvas);
    ImageOn(outer);
    outer.gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    RectTransform& inner = Element("Inner", outer);
    ImageOn(inner);
    inner.gameObject().AddComponent<Mask>();
    ImageOn(Element("Deep", inner));
    // Each reference value is the depth so far: Outer raises 0 to 1, Inner 1 to 2, and Deep tests
    // for 2. The closing quads run from the innermost out, 2 to 1 and then 1 to 0, as each tests
    // for the depth its own mask made.
    EXPECT_EQ(Stencils(), (std::vector<StencilState>{
                              State(CompareFunction::Equal, 0, Op::Increment, false),
                              State(CompareFunction::Equal, 1, Op::Increment),
                              State(CompareFunction::Equal, 2),
                              State(CompareFunction::Equal, 2, Op::Decrement, false),
                              State(CompareFunction::Equal, 1, Op::Decrement, false),
                          }));
}

TEST_F(MaskTest, AMaterialsStencilComparisonReplacesTheDefaultTest) {
    RectTransform& mask = Element("Mask", canvas);
    ImageOn(mask);
    mask.gameObject().AddComponent<Mask>();
    Image& cutout = ImageOn(Element("Cutout", mask));
    // A copy, so that the changed comparison does not reach other images that use the default
    // material.
    auto material = std::make_shared<Material>(*Image::DefaultMaterial());
    material->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    cutout.SetMaterial(material);
    // Index 0 is the mask's own quad, so 1 is the cutout. Its reference stays at the mask's depth;
    // only the comparison is replaced.
    EXPECT_EQ(Stencils()[1], State(CompareFunction::NotEqual, 1));
}

TEST_F(MaskTest, AMaskWithoutAGraphicOrDisabledMasksNothing) {
    RectTransform& bare = Element("Bare", canvas);
    bare.gameObject().AddComponent<Mask>();
    ImageOn(Element("UnderBare", bare));
    RectTransform& off = Element("Off", canvas);
    ImageOn(off);
    off.gameObject().AddComponent<Mask>()->SetEnabled(false);
    ImageOn(Element("UnderOff", off));
    // Three quads: UnderBare, Off and UnderOff. Bare has no graphic and adds none, and the
    // disabled mask leaves Off a plain image.
    EXPECT_EQ(Stencils(), (std::vector<StencilState>{{}, {}, {}}));
}

}  // namespace
}  // namespace Engine::UI
