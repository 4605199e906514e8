/*
 * Keeps a material's properties in three small tables, one per value type, and lets a renderer
 * notice changes. Every setter goes through Put, which counts the version up, and every getter
 * through Find. Sign feeds the same state into a frame's digest, so a changed value can be told
 * from the last drawn one.
 */
#include "engine/render/Material.h"

#include <initializer_list>

#include "engine/render/FrameSignature.h"

namespace Engine {

Material::Material(ShaderKind shader, std::string name) : name_(std::move(name)), shader_(shader) {
    // Each of these counts as a change, so a new material's version() is already 3.
    for (std::string_view property : {kBaseColor, kTopColor, kBottomColor}) SetColor(property, glm::vec4(1.0f));
}

// A handful of properties per material: a linear scan beats a map and
// looks up without allocating.
template <typename T>
const T* Material::Find(const Table<T>& table, std::string_view property) {
    for (const auto& [key, value] : table)
        if (key == property) return &value;
    // A found pointer leads into the table's own storage and goes stale once Put adds an entry;
    // the getters copy the value at once.
    return nullptr;
}

template <typename T>
void Material::Put(Table<T>& table, std::string_view property, const T& value) {
    // Counts up even when the value stored is equal to the old one.
    ++version_;
    for (auto& [key, stored] : table)
        if (key == property) {
            // Overwriting in place keeps the entry's position, and with it the order in which Sign
            // feeds the values.
            stored = value;
            return;
        }
    table.emplace_back(std::string(property), value);
}

void Material::SetColor(std::string_view property, const glm::vec4& value) { Put(colors_, property, value); }

glm::vec4 Material::GetColor(std::string_view property) const {
    const glm::vec4* c = Find(colors_, property);
    return c ? *c : glm::vec4(0.0f);
}

bool Material::HasColor(std::string_view property) const { return Find(colors_, property) != nullptr; }

void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }

float Material::GetFloat(std::string_view property, float fallback) const {
    const float* f = Find(floats_, property);
    return f ? *f : fallback;
}

bool Material::HasFloat(std::string_view property) const { return Find(floats_, property) != nullptr; }

void Material::SetInt(std::string_view property, int value) { Put(ints_, property, value); }

int Material::GetInt(std::string_view property, int fallback) const {
    const int* i = Find(ints_, property);
    return i ? *i : fallback;
}

bool Material::HasInt(std::string_view property) const { return Find(ints_, property) != nullptr; }

void Material::Sign(FrameSignature& signature) const {
    signature.Add(shader_);
    signature.Add(blend_);
    // The three table sizes share one number: 3 colours, 2 floats and 1 integer give 3 + 128 +
    // 4096 = 4227. Sizes stay distinct while there are fewer than 64 colours and 64 floats.
    signature.Add(colors_.size() + floats_.size() * 64 + ints_.size() * 4096);
    for (const auto& [name, color] : colors_) signature.AddColor(color);
    for (const auto& [name, value] : floats_) signature.Add(value);
    for (const auto& [name, value] : ints_) signature.Add(value);
}

}  // namespace Engine
