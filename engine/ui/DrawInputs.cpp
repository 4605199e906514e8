/*
 * Records what a canvas's draw list was filled from and later tells whether any of it has changed.
 * Note and NoteMaterial store change counts, enabled flags and local placements, and the two
 * queries compare these with the live objects. The records hold raw pointers, so PartsSame has to
 * be asked before PlacementsAndMaterialsSame, and both only while the hierarchy stands.
 */
#include "engine/ui/DrawInputs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiNode.h"

namespace Engine::UI {

namespace {

template <typename T>
bool AllSame(const std::vector<T>& seen) {
    // An empty list counts as unchanged, since all_of is true for no elements.
    return std::all_of(seen.begin(), seen.end(), [](const T& s) { return s.Same(); });
}

}  // namespace

void DrawInputs::Clear() {
    graphics_.clear();
    groups_.clear();
    masks_.clear();
    placements_.clear();
    materials_.clear();
}

void DrawInputs::Note(const UiNode& node) {
    for (const auto& c : node.object->components()) {
        Component* component = c.get();
        if (component->IsDestroyed()) continue;
        // Disabled parts are recorded too, so switching one on later shows up as a change.
        if (const auto* graphic = ComponentCast<Graphic>(component))
            graphics_.push_back({graphic, graphic->lookVersion(), graphic->enabled()});
        else if (const auto* group = ComponentCast<CanvasGroup>(component))
            groups_.push_back({group, group->lookVersion(), group->enabled()});
        else if (const auto* mask = ComponentCast<Mask>(component))
            masks_.push_back({mask, mask->lookVersion(), mask->enabled()});
    }
    if (!node.rectTransform) {
        const Transform& t = node.object->transform();
        placements_.push_back({&t, t.localPosition(), t.localRotation(), t.localScale()});
    }
}

void DrawInputs::NoteMaterial(const Material* material) {
    if (!material) return;
    // One record per material, keeping the first version noted: if the version moves on during the
    // fill, the material reads as changed afterwards.
    const bool noted = std::any_of(materials_.begin(), materials_.end(),
                                   [&](const Used& used) { return used.material == material; });
    if (!noted) materials_.push_back({material, material->version()});
}

bool DrawInputs::Placed::Same() const {
    // Only local values are compared, so a moved parent does not show up here.
    return transform->localPosition() == position && transform->localRotation() == rotation &&
           transform->localScale() == scale;
}

bool DrawInputs::PartsSame() const { return AllSame(graphics_) && AllSame(groups_) && AllSame(masks_); }

bool DrawInputs::PlacementsAndMaterialsSame() const {
    return AllSame(placements_) &&
           std::all_of(materials_.begin(), materials_.end(),
                       [](const Used& used) { return used.material->version() == used.version; });
}

}  // namespace Engine::UI
