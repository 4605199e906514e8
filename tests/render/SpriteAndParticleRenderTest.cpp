/*
 * Draws sprites and particles into the fixture's off-screen target and judges them by pixels read
 * back and by the renderer's counters. Each test places a camera at z = −5, builds its objects in
 * the world, calls Draw() and then samples the returned image, through PixelAt() for world points
 * or At() for frame positions. An image is a snapshot, so a change to an object shows only in a
 * later Draw(), and the counters are read after the draw they are meant to describe. The usual
 * colour tolerance of 0.02 is about five 8-bit steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/QuadBatch.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

class SpriteAndParticleRenderTest : public RenderFixture {};

TEST_F(SpriteAndParticleRenderTest, ASpriteShowsItsTextureTheRightWayUp) {
    Camera* camera = AddCamera({0, 0, -5});
    camera->SetOrthographic(true);
    // The size is half the visible height, so the view spans y from −2 to 2, and 144 pixels over 4
    // units give 36 pixels per unit.
    camera->SetOrthographicSize(2.0f);
    // Four pixels: red and green along the bottom, blue and white along the top.
    auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->SetPixel(1, 1, {1, 1, 1, 1});
    // Point filtering keeps each texel a flat block; blending between neighbours would tint the
    // probed colours.
    texture->SetFilter(Texture::Filter::Point);
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(texture, 1.0f));  // two world units wide
    const Image frame = Draw();
    Save("sprite_quadrants", frame);
    struct Probe {
        glm::vec3 world;
        glm::vec4 color;
    };
    // Each probe sits in the middle of one texel's one-unit square. The four colours all differ,
    // so a flip, mirroring or quarter turn puts a wrong colour under some probe; upside down, for
    // instance, (−0.5, −0.5) would read blue instead of red.
    for (const Probe& p : {Probe{{-0.5f, -0.5f, 0}, {1, 0, 0, 1}}, Probe{{0.5f, -0.5f, 0}, {0, 1, 0, 1}},
                           Probe{{-0.5f, 0.5f, 0}, {0, 0, 1, 1}}, Probe{{0.5f, 0.5f, 0}, {1, 1, 1, 1}}})
        EXPECT_LT(ColorDistance(PixelAt(frame, p.world), p.color), 0.02f)
            << "at " << p.world.x << "," << p.world.y;
    EXPECT_EQ(renderer_->stats().sprites, 1);

    // A tint multiplies the texture.
    sprite->SetColor({1, 1, 0, 1});
    // The top right texel is white, so its tinted colour is the tint itself.
    EXPECT_LT(ColorDistance(PixelAt(Draw(), {0.5f, 0.5f, 0}), {1, 1, 0, 1}), 0.02f);
}

TEST_F(SpriteAndParticleRenderTest, AlphaOnlyTexturesDrawWhiteOfTheirAlphaBesideColourOnes) {
    Camera* camera = AddCamera({0, 0, -5});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    // Two texels: opaque on the left, half covered on the right.
    auto alpha = Texture::FromFunction(2, 1, [](glm::vec2 uv) { return glm::vec4(1, 1, 1, uv.x < 0.5f ? 1.0f : 0.5f); },
                                       Texture::Format::Alpha8);
    alpha->SetFilter(Texture::Filter::Point);
    auto colour = std::make_shared<Texture>(1, 1);
    colour->SetPixel(0, 0, {0.2f, 0.4f, 0.9f, 1});
    colour->Apply();
    struct Shown {
        std::shared_ptr<Texture> texture;
        float x;
        glm::vec4 tint;
    };
    // Alpha-only, colour, alpha-only: each change of kind comes within one run of quads.
    const Shown shown[] = {{alpha, -0.7f, {1, 0.5f, 0, 1}}, {colour, 0.0f, {1, 1, 1, 1}}, {alpha, 0.7f, {0, 1, 0, 1}}};
    for (const Shown& s : shown) {
        auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        // Pixels per unit scale with the texture's width: 2 texels at 4 per unit and 1 texel at 2
        // per unit both come to 0.5 units. With centres 0.7 apart the sprites never overlap, so
        // only the clear colour lies behind the half-covered texels.
        sprite->SetSprite(Sprite::Create(s.texture, 2.0f * static_cast<float>(s.texture->width())));  // half a unit wide
        sprite->SetColor(s.tint);
        sprite->transform().SetPosition({s.x, 0, 0});
    }
    const Image frame = Draw();
    Save("alpha_only_sprites", frame);
    const glm::vec4 clear = renderer_->lighting().clearColor;
    for (const Shown& s : shown) {
        if (s.texture == colour) {
            EXPECT_LT(ColorDistance(PixelAt(frame, {s.x, 0, 0}), {0.2f, 0.4f, 0.9f, 1}), 0.02f);
            continue;
        }
        // Each texel is 0.25 units wide, so its middle lies 0.125 from the sprite's centre.
        EXPECT_LT(ColorDistance(PixelAt(frame, {s.x - 0.125f, 0, 0}), s.tint), 0.02f) << "at " << s.x;
        EXPECT_LT(ColorDistance(PixelAt(frame, {s.x + 0.125f, 0, 0}), glm::mix(clear, s.tint, 0.5f)), 0.02f)
            << "at " << s.x;
    }
    EXPECT_EQ(renderer_->stats().sprites, 3);
}

TEST_F(SpriteAndParticleRenderTest, MoreSpritesThanOneBatchHoldsAllShow) {
    Camera* camera = AddCamera({0, 0, -5});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    // A grid of small squares over the whole frame, more than one draw takes.
    constexpr int kColumns = 24;
    constexpr int kRows = 24;
    // Should the batch limit grow to 576 or more, this stops the build rather than letting the
    // test pass without ever overflowing a batch.
    static_assert(kColumns * kRows > QuadBatch::kMaxQuads);
    // 4 · 96 / 144 gives about 2.67 units across, so a cell is about 0.111 wide and 0.167 high.
    // The 0.1-unit squares therefore leave gaps and cannot cover for a missing neighbour.
    const float width = 4.0f * static_cast<float>(width_) / static_cast<float>(height_);
    const glm::vec2 cell(width / kColumns, 4.0f / kRows);
    auto white = std::make_shared<Texture>(1, 1);
    white->SetPixel(0, 0, {1, 1, 1, 1});
    white->Apply();
    const auto square = Sprite::Create(white, 10.0f);  // a tenth of a unit across
    std::vector<glm::vec3> centres;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const glm::vec3 centre(-width * 0.5f + cell.x * (column + 0.5f), -2.0f + cell.y * (row + 0.5f), 0.0f);
            auto* sprite = GameObject::Create("Square")->AddComponent<SpriteRenderer>();
            sprite->SetSprite(square);
            sprite->SetColor({0, 1, 0, 1});
            sprite->transform().SetPosition(centre);
            centres.push_back(centre);
        }
    const Image frame = Draw();
    Save("many_sprites", frame);
    EXPECT_EQ(renderer_->stats().sprites, kColumns * kRows);
    // Misses are counted so that a lost batch gives one failure with a total, not hundreds of
    // separate ones.
    int missing = 0;
    for (const glm::vec3& centre : centres)
        if (ColorDistance(PixelAt(frame, centre), {0, 1, 0, 1}) > 0.02f) ++missing;
    EXPECT_EQ(missing, 0);
}

TEST_F(SpriteAndParticleRenderTest, ParticlesGlowInTheStartColourSetAfterPlay) {
    AddCamera({0, 0, -5});
    world_.BeginConstruction();
    auto* fx = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    ParticleSystem::Settings& s = fx->settings();
    // Nothing may start by itself, since the test depends on the colour being set after its own
    // Play() call.
    s.playOnAwake = false;
    s.bursts = {{0.0f, 40}};
    s.startSpeed = {0.0f, 1.5f};
    s.startSize = {0.6f, 0.9f};
    s.startLifetime = {2.0f, 2.0f};
    s.endAlpha = 1.0f;
    world_.EndConstruction();
    world_.Frame(1.0f / 60);

    fx->Play();
    fx->SetStartColor({0.1f, 0.9f, 0.2f, 0.5f});
    world_.RunFor(0.2);
    const Image frame = Draw();
    Save("particles", frame);
    // Every lifetime is 2 seconds and only 0.2 have run, so the whole burst is still alive.
    EXPECT_EQ(renderer_->stats().particles, 40);
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    const glm::vec4 centre = frame.At(width_ / 2, height_ / 2);
    EXPECT_GT(centre.g, renderer_->lighting().clearColor.g + 0.3f);
    // Comparing hue leaves room for the brightness to vary with the half-transparent colour and
    // the overlap of particles. The expected hue is about 127.5 degrees.
    EXPECT_LT(HueDistance(Hue(centre), Hue({0.1f, 0.9f, 0.2f, 1})), 10.0f) << "hue " << Hue(centre);
    // Far corners stay clear: particles are soft discs of their size.
    EXPECT_LT(ColorDistance(frame.At(0, 0), renderer_->lighting().clearColor), 0.02f);

    // Additive particles brighten what is behind them instead of covering it.
    fx->Stop(true);
    fx->settings().blend = BlendMode::Additive;
    fx->settings().bursts = {{0.0f, 1}};
    // A single motionless particle 3 units across stays over the middle pixel, so the reading
    // doesn't depend on where a burst scatters.
    fx->settings().startSpeed = {0.0f, 0.0f};
    fx->settings().startSize = {3.0f, 3.0f};
    fx->Play();
    world_.Frame(1.0f / 60);
    const glm::vec4 glow = Draw().At(width_ / 2, height_ / 2);
    const glm::vec4 clear = renderer_->lighting().clearColor;
    EXPECT_GT(glow.g, clear.g + 0.2f);
    // Ordinary alpha blending would pull red and blue towards the particle's 0.1 and 0.2,
    // darkening any background channel above those; adding light can't lower a channel, and 0.01
    // allows for rounding.
    EXPECT_GE(glow.r, clear.r - 0.01f);
    EXPECT_GE(glow.b, clear.b - 0.01f);
}

}  // namespace
}  // namespace Engine
