/*
 * Checks that a material stores colours, integers and floats by name, with separate kinds,
 * defaults for absent names and independent copies.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace Engine {
namespace {

TEST(Material, StartsWhiteInItsNamedColours) {
    // The three named colours start out as real white entries, whereas another colour that was
    // never set reads as zero.
    const Material m(ShaderKind::Gradient);
    for (const char* name : {"_BaseColor", "_TopColor", "_BottomColor"}) EXPECT_EQ(m.GetColor(name), glm::vec4(1.0f));
    EXPECT_EQ(m.color(), glm::vec4(1.0f));
    EXPECT_EQ(m.shader(), ShaderKind::Gradient);
    EXPECT_EQ(m.blend(), BlendMode::Opaque);
}

TEST(Material, KeepsPropertiesByNameAndKind) {
    Material m;
    m.SetColor("_BaseColor", {1, 0, 0, 1});
    m.SetColor("_TopColor", {0, 0, 1, 1});
    // Setting a name again replaces its value, and color() reads this same "_BaseColor" entry.
    m.SetColor("_BaseColor", {0, 1, 0, 1});
    m.SetInt("_StencilComp", 6);
    m.SetFloat("_Smoothness", 0.8f);
    EXPECT_EQ(m.color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m.GetColor("_TopColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(m.GetInt("_StencilComp"), 6);
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.8f);
    // Kinds do not mix: an integer is no colour.
    EXPECT_FALSE(m.HasColor("_StencilComp"));
    EXPECT_FALSE(m.HasInt("_Smoothness"));
}

TEST(Material, AnswersDefaultsForPropertiesNeverSet) {
    const Material m;
    EXPECT_FALSE(m.HasColor("_EmissionColor"));
    // The fallback is transparent black, so HasColor is needed to tell an absent colour from one
    // set to zero.
    EXPECT_EQ(m.GetColor("_EmissionColor"), glm::vec4(0.0f));
    EXPECT_EQ(m.GetInt("_Cull"), 0);
    EXPECT_EQ(m.GetInt("_Cull", 2), 2);
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness", 0.5f), 0.5f);
}

TEST(Material, CopiesAreIndependent) {
    Material original;
    original.SetColor({1, 0, 0, 1});
    Material copy(original);
    copy.SetColor({0, 0, 1, 1});
    // Zero is also what GetInt answers for an absent name, so the check on the original has to use
    // HasInt to notice a leak.
    copy.SetInt("_Cull", 0);
    EXPECT_EQ(original.color(), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(original.HasInt("_Cull"));
    EXPECT_EQ(copy.color(), glm::vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace Engine
