/*
 * Checks that the pictures of the level tasks show the right shapes and can be told apart. A
 * candy's mesh, seen from above, and its picture are each reduced to a Mask of covered cells, and
 * Overlap compares the two. The shipped task sprites are instead compared texel by texel with each
 * other, through ShareThatDiffers. The last test feeds single registry entries to the loader and
 * checks that a bad one is refused at the right JSON pointer.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/CandyMeshes.h"
#include "authoring/DataAssetLoader.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "authoring/HudSprites.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace TwirlTests {
namespace {

// Cells along each side of a mask, so a mask holds 48 * 48 = 2304 cells.
constexpr int kSamples = 48;

struct Extent {
    // Starts inside out, so that the first point added sets both corners. At gives sensible points
    // only after at least one Add.
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
    void Add(glm::vec2 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    glm::vec2 At(int i, int j) const {
        // The half moves the sample to the middle of its cell: over a width of 96, cell 0 is
        // sampled at 1 and cell 47 at 95, so no sample falls on the border.
        return low + (high - low) * (glm::vec2(static_cast<float>(i), static_cast<float>(j)) + 0.5f) /
                         static_cast<float>(kSamples);
    }
};

// A picture as a grid of covered cells over its own bounds, so that shapes
// of any size and placement compare.
using Mask = std::vector<bool>;

bool Opaque(const Engine::Texture& texture, int x, int y) { return texture.GetPixel(x, y).a > 0.5f; }

Mask MaskOf(const Engine::Sprite& sprite) {
    const Engine::Texture& texture = *sprite.texture();
    Extent extent;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            if (Opaque(texture, x, y)) extent.Add({static_cast<float>(x), static_cast<float>(y)});
    Mask mask;
    // Row by row, in the same order as TopView, because Overlap pairs cells by index. Higher
    // texture rows therefore stand for larger z.
    for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
            // The bounds are whole texel indices and samples lie between them, so the rounded
            // index stays inside the texture.
            const glm::ivec2 texel = glm::ivec2(glm::round(extent.At(i, j)));
            mask.push_back(Opaque(texture, texel.x, texel.y));
        }
    return mask;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const auto side = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    // Outside means that the point lies left of one edge and right of another. Testing for mixed
    // signs makes the winding irrelevant, and a zero, a point on an edge, counts as inside.
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// The mesh seen from the board's camera: straight down, screen up along +z.
Mask TopView(const Engine::Mesh& mesh) {
    std::vector<glm::vec2> flat;
    Extent extent;
    for (const glm::vec3& v : mesh.vertices()) {
        // Drops the height, so parts of the mesh that lie above each other merge into one outline.
        flat.emplace_back(v.x, v.z);
        extent.Add(flat.back());
    }
    const std::vector<std::uint32_t>& t = mesh.triangles();
    Mask mask;
    for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
            const glm::vec2 p = extent.At(i, j);
            bool covered = false;
            // One triangle over the cell is enough, so the search ends at the first hit.
            for (std::size_t k = 0; k + 2 < t.size() && !covered; k += 3)
                covered = InTriangle(p, flat[t[k]], flat[t[k + 1]], flat[t[k + 2]]);
            mask.push_back(covered);
        }
    return mask;
}

// Cells covered in both, divided by cells covered in either: 1 for equal shapes, 0 for shapes that
// never meet. With 90 shared cells out of 100 it gives 0.9.
float Overlap(const Mask& a, const Mask& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    // The floor of 1 avoids a division by zero when both masks are empty.
    return static_cast<float>(both) / static_cast<float>(std::max(either, 1));
}

// What a picture shows once tinted: its grey where it covers.
float Ink(const glm::vec4& texel) { return (texel.r + texel.g + texel.b) / 3.0f * texel.a; }

float ShareThatDiffers(const Engine::Sprite& a, const Engine::Sprite& b) {
    const Engine::Texture &ta = *a.texture(), &tb = *b.texture();
    int differ = 0, drawn = 0;
    // Walks the size of a and reads b at the same places, so the two pictures should have the same
    // size.
    for (int y = 0; y < ta.height(); ++y)
        for (int x = 0; x < ta.width(); ++x) {
            const glm::vec4 pa = ta.GetPixel(x, y), pb = tb.GetPixel(x, y);
            // Texels that are clear in both pictures are left out, or wide empty margins would
            // make any two pictures look alike.
            if (pa.a < 0.5f && pb.a < 0.5f) continue;
            ++drawn;
            // An opaque white texel against a clear one differs by 1 and counts; greys of 0.6 and
            // 0.5 differ by 0.1 and do not.
            differ += std::abs(Ink(pa) - Ink(pb)) > 0.25f;
        }
    return static_cast<float>(differ) / static_cast<float>(std::max(drawn, 1));
}

constexpr CandyObjectType kColours[] = {CandyObjectType::RedCandy,   CandyObjectType::YellowCandy,
                                        CandyObjectType::BlueCandy,  CandyObjectType::TurquoiseCandy,
                                        CandyObjectType::GreenCandy, CandyObjectType::OrangeCandy,
                                        CandyObjectType::PurpleCandy};

TEST(TaskPictures, ACandysPictureIsItsSilhouetteOnTheBoard) {
    const BoardLook::CandyLook look;
    for (const CandyObjectType colour : kColours) {
        SCOPED_TRACE(static_cast<int>(colour));
        const Mask candy = TopView(*CandyMeshes::StandardCandyMesh(colour, look));
        // Both masks are scaled to their own bounds, so the size of the picture and of the mesh
        // cancel out and only the outline counts.
        const float own = Overlap(candy, MaskOf(*HudSprites::TaskPicture(colour, 128)));
        EXPECT_GT(own, 0.9f);
        for (const CandyObjectType other : kColours)
            if (other != colour) {
                // A clear lead is asked for, not just a win: with an own overlap of 0.95 the other
                // pictures have to stay below 0.85.
                EXPECT_LT(Overlap(candy, MaskOf(*HudSprites::TaskPicture(other, 128))), own - 0.1f)
                    << "the picture of " << static_cast<int>(other) << " is as close";
            }
    }
}

TEST(TaskPictures, EveryShippedTaskKindShowsAPictureOfItsOwn) {
    const auto content = GameBoot::LoadContent();
    const TaskData& tasks = *content->taskData;
    ASSERT_EQ(tasks.TargetCandyObjects.size(), 11u) << "the seven colours and the four special tasks";
    // Each pair is compared once, which makes 55 pairs for 11 kinds. The kinds and their sprite
    // data run in parallel, so one index serves both lists.
    for (std::size_t i = 0; i < tasks.TargetCandyObjects.size(); ++i)
        for (std::size_t j = i + 1; j < tasks.TargetCandyObjects.size(); ++j) {
            SCOPED_TRACE(std::to_string(static_cast<int>(tasks.TargetCandyObjects[i])) + " and " +
                         std::to_string(static_cast<int>(tasks.TargetCandyObjects[j])));
            // Told apart by shape alone, whatever the colours.
            EXPECT_GT(ShareThatDiffers(*tasks.TargetCandyObjectTaskSpriteData[i].TaskSprite,
                                       *tasks.TargetCandyObjectTaskSpriteData[j].TaskSprite),
                      0.25f);
        }
}

TEST(TaskPictures, TheRegistryDrawsATaskPictureOnlyForATaskKind) {
    // Wraps a single entry in a whole registry, which is why the pointers below start with
    // /spriteData/0. A ContentError passes through to the caller.
    const auto read = [](const std::string& entry) {
        Zu::Managers::AssetManager assets;
        const auto file = Zu::Data::ContentFile::Parse(R"({"spriteData": [)" + entry + R"(], "materialData": []})",
                                                       "asset_registry.json");
        DataAssetLoader::ReadAssetRegistry(file.Root(), glm::vec4(1.0f), glm::vec4(1.0f), assets);
        return assets;
    };
    // An entry that is accepted comes first, so the refusals below can be put down to the one
    // property each of them changes.
    const auto balloon = read(R"({"key": "B", "shape": "TaskPicture", "kind": "BallonSpecialTaskCandy", "pixels": 64})");
    ASSERT_EQ(balloon.spriteData.size(), 1u);
    EXPECT_EQ(balloon.spriteData[0].value->texture()->width(), 64);

    struct Bad {
        const char* entry;
        const char* failsAt;
    };
    // A missing property is reported at the path where it would stand, and a property that does
    // not belong to this shape at its own path.
    const Bad cases[] = {
        {R"({"key": "B", "shape": "TaskPicture", "kind": "BombCandy", "pixels": 64})", "/spriteData/0/kind"},
        {R"({"key": "B", "shape": "TaskPicture", "kind": "Lemon", "pixels": 64})", "/spriteData/0/kind"},
        {R"({"key": "B", "shape": "TaskPicture", "pixels": 64})", "/spriteData/0/kind"},
        {R"({"key": "B", "shape": "TaskPicture", "kind": "RedCandy", "pixels": 2})", "/spriteData/0/pixels"},
        {R"({"key": "B", "shape": "TaskPicture", "kind": "RedCandy", "pixels": 64, "size": [1, 1]})",
         "/spriteData/0/size"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.entry);
        try {
            read(c.entry);
            ADD_FAILURE() << "accepted";
        } catch (const Zu::Data::ContentError& e) {
            EXPECT_EQ(e.Pointer(), c.failsAt) << e.what();
        }
    }
}

}  // namespace
}  // namespace TwirlTests
