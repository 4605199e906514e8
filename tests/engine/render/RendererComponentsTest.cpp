/*
 * Pins down how renderers share or copy materials, how a sprite's rectangle and texture
 * coordinates follow from its pixels, and how textures make, drop and rewrite theirs. Renderer
 * tests add a component to an object, hand it a material or sprite and read the result back
 * through the same component. Texture tests need no renderer: they read single pixels or the raw
 * byte vector, and count calls of the fill function to see when it runs.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

class RenderComponents : public testing::Test {
protected:
    // gtest builds the fixture anew for each test, so no test sees objects from another one's
    // World.
    World world;
};

TEST_F(RenderComponents, ASharedMaterialChangesEveryRendererThatUsesIt) {
    auto shared = std::make_shared<Material>();
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The colour changes after both renderers have the material, so a copy taken on assignment
    // would still show the old colour.
    shared->SetColor({1, 0, 0, 1});
    EXPECT_EQ(a->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
}

TEST_F(RenderComponents, OwnMaterialIsCopiedOnceAndChangesOnlyThatRenderer) {
    auto shared = std::make_shared<Material>();
    shared->SetColor({1, 0, 0, 1});
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // Asking for material() is what makes the copy; assigning or reading the shared one does not.
    // The copy starts with the shared colour.
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->color(), glm::vec4(1, 0, 0, 1));
    // A second call must return the same copy, or changes made through the first pointer would be
    // lost.
    EXPECT_EQ(a->material(), own);
    EXPECT_TRUE(a->hasInstanceMaterial());

    own->SetColor({0, 0, 1, 1});
    // Once a renderer has its own copy, sharedMaterial() answers with that copy, so the blue shows
    // here while b and the shared object stay red.
    EXPECT_EQ(a->sharedMaterial()->color(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(b->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), glm::vec4(1, 0, 0, 1));

    // Going back to the shared material drops the copy.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->hasInstanceMaterial());
    EXPECT_EQ(a->sharedMaterial(), shared);
}

TEST_F(RenderComponents, AMaterialGivenAsOwnIsNotCopiedAgain) {
    auto mine = std::make_shared<Material>();
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    r->SetMaterial(mine);
    // A material passed to SetMaterial already counts as the renderer's own, so material() hands
    // back that very object.
    EXPECT_EQ(r->material(), mine.get());
    // With no material set there is nothing to copy, and the answer is null.
    EXPECT_EQ(GameObject::Create("empty")->AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST_F(RenderComponents, SpriteRectangleFollowsSizePivotAndPixelsPerUnit) {
    auto* s = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    s->SetSize({2.0f, 1.0f});
    // The rectangle is left, bottom, right, top around the pivot. A centred 2 by 1 sprite
    // therefore spans -1 to 1 and -0.5 to 0.5.
    EXPECT_EQ(s->localRect(), glm::vec4(-1.0f, -0.5f, 1.0f, 0.5f));

    auto texture = std::make_shared<Texture>(64, 32);
    s->SetSprite(Sprite::Create(texture, {16, 0, 32, 32}, {0.0f, 1.0f}, 16.0f));
    // 32 pixels at 16 per unit hang 2 units right of and below a top-left pivot.
    EXPECT_EQ(s->localRect(), glm::vec4(0.0f, -2.0f, 2.0f, 0.0f));
    // The pixel rectangle is x, y, width, height. On a 64 by 32 texture it runs from 16/64 = 0.25
    // to 48/64 = 0.75 across and over the full height.
    EXPECT_EQ(s->sprite()->uvRect(), glm::vec4(0.25f, 0.0f, 0.75f, 1.0f));
    // The request for Opaque has no effect: the sprite still reports Alpha.
    s->SetBlend(BlendMode::Opaque);
    EXPECT_EQ(s->blend(), BlendMode::Alpha);
}

TEST_F(RenderComponents, TexturesFillBottomUpFromTheirFunction) {
    auto t = Texture::FromFunction(2, 2, [](glm::vec2 uv) { return glm::vec4(uv.x, uv.y, 0.0f, 1.0f); });
    // Row 0 has the small v and row 1 the large one, so y counts upwards from the bottom.
    EXPECT_LT(t->GetPixel(0, 0).g, 0.5f);
    EXPECT_GT(t->GetPixel(0, 1).g, 0.5f);
    EXPECT_GT(t->GetPixel(1, 0).r, 0.5f);
    // Taken before the edits, because a changed version is how the test tells that Apply()
    // published them.
    const std::uint32_t before = t->version();
    t->SetPixel(0, 0, {1, 1, 1, 1});
    t->SetPixel(9, 9, {1, 1, 1, 1});  // outside: ignored
    t->Apply();
    EXPECT_EQ(t->GetPixel(0, 0), glm::vec4(1.0f));
    // Reading outside gives transparent black, not the nearest edge pixel.
    EXPECT_EQ(t->GetPixel(9, 9), glm::vec4(0.0f));
    EXPECT_NE(t->version(), before);
}

TEST_F(RenderComponents, TexturesDrawnInCodeMakeTheirPixelsOnceAndOnlyWhenRead) {
    int shaded = 0;
    auto t = Texture::FromFunction(4, 3, [&shaded](glm::vec2) {
        ++shaded;
        return glm::vec4(0.2f, 0.4f, 0.6f, 1.0f);
    });
    // The size is known from the start, so asking for width and height must not run the function.
    EXPECT_FALSE(t->made());
    EXPECT_EQ(shaded, 0) << "nothing read the texture yet";
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    // This first read makes the pixels: 4 by 3 at four bytes each is 48 bytes.
    EXPECT_EQ(t->pixels().size(), 4u * 3u * 4u);
    EXPECT_TRUE(t->made());
    EXPECT_EQ(t->pixels()[0], 51);  // 0.2 of 255
    // Byte 2 is the first pixel's blue: 0.6 of 255 is 153.
    EXPECT_EQ(t->pixels()[2], 153);
    t->GetPixel(1, 1);
    // 4 by 3 is 12 calls, all from the first read; the later reads and GetPixel add none.
    EXPECT_EQ(shaded, 12) << "each pixel shaded once";
}

TEST_F(RenderComponents, ReleasedPixelsAreMadeAgainAndAChangedTextureKeepsThem) {
    int shaded = 0;
    auto t = Texture::FromFunction(2, 2, [&shaded](glm::vec2 uv) {
        ++shaded;
        return glm::vec4(uv.x, uv.y, 0.0f, 1.0f);
    });
    // Kept as a separate copy, so there is something to compare with once the texture has dropped
    // its own pixels.
    const std::vector<std::uint8_t> first = t->pixels();
    t->ReleasePixels();
    EXPECT_FALSE(t->made());
    EXPECT_EQ(t->pixels(), first) << "made again the same";
    // Two rounds of 2 by 2 pixels make 8 calls.
    EXPECT_EQ(shaded, 8);
    // The function cannot reproduce a pixel set by hand, so from here on ReleasePixels() must
    // leave the pixels in place.
    t->SetPixel(0, 0, glm::vec4(1.0f));
    t->ReleasePixels();
    EXPECT_TRUE(t->made()) << "a changed texture has no recipe for its pixels";
    EXPECT_EQ(t->GetPixel(0, 0), glm::vec4(1.0f));
    EXPECT_EQ(shaded, 8);
    // Textures that were never made from a recipe keep theirs.
    auto plain = std::make_shared<Texture>(2, 2);
    plain->ReleasePixels();
    // 2 by 2 pixels take 16 bytes in the default format, but only 4 in Alpha8, which stores one
    // byte per pixel.
    EXPECT_EQ(plain->pixels().size(), 16u);
    auto alpha = Texture::Alpha(2, 2);
    alpha->ReleasePixels();
    EXPECT_EQ(alpha->pixels().size(), 4u);
}

TEST_F(RenderComponents, CoverageIsWrittenWhiteWithItsRowsTurnedBottomUp) {
    // Two rows from the top down: the top row half covered, the bottom one full.
    const std::uint8_t coverage[] = {128, 0, 255, 255};
    // The same block goes into both formats, and each must read back the same colours.
    for (auto t : {Texture::Alpha(3, 3), std::make_shared<Texture>(3, 3)}) {
        SCOPED_TRACE(t->format() == Texture::Format::Alpha8 ? "alpha" : "rgba");
        EXPECT_EQ(t->pixels().size(), t->format() == Texture::Format::Alpha8 ? 9u : 36u);
        // The block's lower left corner is at (1, 0). Its first source row lands at y = 1 and its
        // second at y = 0, so the 128 ends up at (1, 1).
        t->SetCoverage(1, 0, 2, 2, coverage);
        EXPECT_EQ(t->GetPixel(1, 1), glm::vec4(1.0f, 1.0f, 1.0f, 128.0f / 255.0f)) << "the top row";
        EXPECT_EQ(t->GetPixel(2, 1).a, 0.0f);
        EXPECT_EQ(t->GetPixel(1, 0), glm::vec4(1.0f));
        EXPECT_EQ(t->GetPixel(2, 0), glm::vec4(1.0f));
        EXPECT_EQ(t->GetPixel(0, 0).a, 0.0f) << "left of the block";
        EXPECT_EQ(t->GetPixel(1, 2).a, 0.0f) << "above the block";
        // Half outside on the right and at the top: the rest is written.
        t->SetCoverage(2, 2, 2, 2, coverage);
        // Only the block's lower left pixel falls inside the 3 by 3 texture. Its value is the
        // third byte, 255.
        EXPECT_EQ(t->GetPixel(2, 2).a, 1.0f) << "the bottom row's left pixel";
        t->SetCoverage(-1, -1, 2, 2, coverage);
        // Here only the block's upper right pixel falls inside, and its value is the second byte,
        // 0.
        EXPECT_EQ(t->GetPixel(0, 0).a, 0.0f) << "the top row's right pixel";
    }
}

TEST_F(RenderComponents, ATallerTextureKeepsItsPixelsFromTheBottom) {
    auto t = Texture::Alpha(2, 2);
    // The colour is black on purpose: Alpha8 keeps just the alpha, so the pixel reads back white.
    t->SetPixel(1, 1, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    t->SetFilter(Texture::Filter::Point);
    // Rows 0 and 1 carry over at the same height from the bottom, and the new rows 2 to 4 start
    // transparent. Format and filter come along, but the id is a new one.
    const auto taller = t->Taller(5);
    EXPECT_NE(taller->id(), t->id());
    EXPECT_EQ(taller->format(), Texture::Format::Alpha8);
    EXPECT_EQ(taller->filter(), Texture::Filter::Point);
    EXPECT_EQ(taller->width(), 2);
    EXPECT_EQ(taller->height(), 5);
    EXPECT_EQ(taller->GetPixel(1, 1), glm::vec4(1.0f)) << "an Alpha8 pixel is white whatever its colour was";
    for (int y = 2; y < 5; ++y) EXPECT_EQ(taller->GetPixel(1, y).a, 0.0f) << y;
    EXPECT_EQ(t->height(), 2) << "the original is left alone";
}

TEST_F(RenderComponents, BackgroundDrivesItsGradientThroughItsMaterial) {
    auto* bg = GameObject::Create("bg")->AddComponent<GradientBackground>();
    // The background has a gradient material before anyone sets one.
    ASSERT_NE(bg->material(), nullptr);
    EXPECT_EQ(bg->material()->shader(), ShaderKind::Gradient);
    auto shared = std::make_shared<Material>(ShaderKind::Gradient);
    bg->SetMaterial(shared);
    shared->SetColor(Material::kTopColor, {0, 0, 1, 1});
    // The change made through the shared pointer shows here because SetMaterial keeps the given
    // object. The constant and the string name the same property.
    EXPECT_EQ(bg->material()->GetColor("_TopColor"), glm::vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace Engine
