/*
 * Adds visible damage stages to a candy: placing it resets the stages, and each hit moves one
 * stage on before the base class handles the damage.
 */
#include "board/SpecialTaskCandyObject.h"

#include "engine/core/GameObject.h"

void SpecialTaskCandyObject::SetCandy(::Node& targetNode, float scaleDelay, ::CandyObjectType newCandyType) {
    BaseCandyObject::SetCandy(targetNode, scaleDelay, newCandyType);
    JumpToNode();
    damageCounter = 0;
    ResetDamageObjects();
}

bool SpecialTaskCandyObject::TakeDamage(int damage) {
    MarkHit();
    return BaseCandyObject::TakeDamage(damage);
}

void SpecialTaskCandyObject::MarkHit() {
    if (damageObjects.empty() || (!CloseDamgeObjects && !OpenDamageObjects)) return;
    // The index wraps round: with 3 objects, counters 0, 1, 2 and 3 pick objects 0, 1, 2 and 0
    // again.
    Engine::GameObject* stage = damageObjects[static_cast<std::size_t>(damageCounter) % damageObjects.size()];
    stage->SetActive(!CloseDamgeObjects);
    ++damageCounter;
}

void SpecialTaskCandyObject::ResetDamageObjects() {
    if (CloseDamgeObjects) {
        for (Engine::GameObject* stage : damageObjects) stage->SetActive(true);
    } else if (OpenDamageObjects) {
        for (Engine::GameObject* stage : damageObjects) stage->SetActive(false);
    }
}
