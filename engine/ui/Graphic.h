#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"

namespace Engine {
class Material;
}

namespace Engine::UI {

class DrawList;
class RectTransform;
struct UiNode;

// Base of what a canvas draws: a colour, a tint on top of it (what a
// Selectable's colour transition drives, so it never overwrites the colour a
// game sets) and whether the pointer can hit it. The drawn colour is color x
// tint, its alpha further multiplied by the canvas groups above.
// A disabled graphic is neither drawn nor hit. An object shows one graphic:
// the first enabled one among its components.
//
// The material carries what the canvas draw needs beyond the colour: its
// integer "_StencilComp" (a CompareFunction) sets how the graphic is tested
// against the masks above it (see Mask). Graphics share DefaultMaterial()
// until given their own.
//
// Every change to what a graphic draws counts in lookVersion() and in the
// World's interfaceLookVersion, so a canvas can tell that its draw list
// still stands; a subclass's setters call LookChanged.
class Graphic : public Behaviour {
public:
    static constexpr ComponentKind::Of<Graphic> kKind{ComponentKind::Graphic};
    Graphic() { AddKind(kKind); }

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) {
        if (SameBits(color, color_)) return;
        color_ = color;
        LookChanged();
    }
    const glm::vec4& tint() const { return tint_; }
    // Selectables set it every frame: the same tint again costs a compare.
    void SetTint(const glm::vec4& tint) {
        if (SameBits(tint, tint_)) return;
        tint_ = tint;
        LookChanged();
    }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform& rectTransform() const;

    // The graphic's own material, else the shared default.
    const std::shared_ptr<Material>& material() const;
    void SetMaterial(std::shared_ptr<Material> material);
    // What the canvas draws with: material() unless a kind of graphic
    // draws with a variant of it.
    virtual const Material* materialForRendering() const;
    static const std::shared_ptr<Material>& DefaultMaterial();

    // Appends this frame's quads; node describes the object as laid out.
    virtual void Populate(DrawList& list, const UiNode& node) = 0;
    // Counts the changes to what Populate draws (other than the layout and
    // the canvas groups above).
    std::uint32_t lookVersion() const { return lookVersion_; }

    void Awake() override;

protected:
    glm::vec4 DrawnColor(const UiNode& node) const;
    // What Populate draws changed.
    void LookChanged();

private:
    static bool SameBits(const glm::vec4& a, const glm::vec4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    std::uint32_t lookVersion_ = 0;
};

}  // namespace Engine::UI
