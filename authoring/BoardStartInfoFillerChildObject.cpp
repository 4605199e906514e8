/*
 * Rebuilds a placeholder's preview: old children go first, then the chosen kind's template is
 * instantiated.
 */
#include "authoring/BoardStartInfoFillerChildObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void BoardStartInfoFillerChildObject::GetNewCandyObject() {
    Engine::Transform& self = gameObject().transform();
    while (self.childCount() > 0) Engine::DestroyImmediate(&self.GetChild(0).gameObject());
    if (!CandyPrefabs) return;
    const auto kind = static_cast<std::size_t>(CandyObjectType);
    // A kind beyond the end of the list leaves the placeholder bare.
    if (kind >= CandyPrefabs->size()) return;
    Engine::GameObject* preview = Engine::Instantiate((*CandyPrefabs)[kind], &self);
    preview->transform().SetLocalPosition(glm::vec3(0.0f));
}
