#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class FrameSignature;

// How a material is shaded.
enum class ShaderKind : std::int32_t {
    Lit = 0,       // hemispheric ambient, one directional light, soft specular and rim
    Unlit = 1,     // flat "_BaseColor" times the vertex colour
    Gradient = 2,  // a full-screen vertical blend from "_BottomColor" to "_TopColor"
};

// How a material's pixels meet what is already drawn.
enum class BlendMode : std::int32_t {
    Opaque = 0,
    Alpha = 1,     // drawn after the opaque ones, back to front
    Additive = 2,  // glows: adds its colour times its alpha
};

// Named shader properties: colours (RGBA floats), floats and integers.
// Plain data; a renderer reads it each time it draws. Copying a material
// makes an independent instance, as a renderer's own material is.
// A new material has "_BaseColor", "_TopColor" and "_BottomColor" white.
//
// The lit shader reads "_BaseColor", "_Smoothness" (0..1, default 0.5) and
// "_RimStrength" (default 0.25); every shader reads the integer "_Cull"
// (0 off, 1 front, 2 back, the default) and "_ZWrite" (default 1 for
// opaque materials, 0 for blended ones).
class Material {
public:
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kTopColor = "_TopColor";
    static constexpr std::string_view kBottomColor = "_BottomColor";

    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind shader) {
        shader_ = shader;
        ++version_;
    }
    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode blend) {
        blend_ = blend;
        ++version_;
    }

    glm::vec4 color() const { return GetColor(kBaseColor); }
    void SetColor(const glm::vec4& color) { SetColor(kBaseColor, color); }

    void SetColor(std::string_view property, const glm::vec4& value);
    // Transparent black for a property never set.
    glm::vec4 GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasFloat(std::string_view property) const;

    void SetInt(std::string_view property, int value);
    // Zero for a property never set, unless a fallback is given.
    int GetInt(std::string_view property, int fallback = 0) const;
    bool HasInt(std::string_view property) const;

    // Adds the shader, blend and every property value to a frame's digest.
    void Sign(FrameSignature& signature) const;
    // Changes with every change of the shader, blend or a property.
    std::uint32_t version() const { return version_; }

private:
    template <typename T>
    using Table = std::vector<std::pair<std::string, T>>;

    template <typename T>
    static const T* Find(const Table<T>& table, std::string_view property);
    template <typename T>
    void Put(Table<T>& table, std::string_view property, const T& value);

    std::string name_;
    ShaderKind shader_;
    BlendMode blend_ = BlendMode::Opaque;
    Table<glm::vec4> colors_;
    Table<float> floats_;
    Table<int> ints_;
    std::uint32_t version_ = 0;
};

}  // namespace Engine
