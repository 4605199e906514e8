#pragma once
#include <vector>

#include "board/BaseCandyObject.h"

namespace Engine {
class GameObject;
}

// A box, balloon or plate that levels ask the player to destroy. It takes
// several hits and marks each by hiding (CloseDamgeObjects) or showing
// (OpenDamageObjects) one more of its damage objects.
class SpecialTaskCandyObject : public BaseCandyObject {
public:
    SpecialTaskCandyObject() { SpecialTaskCandy = true; }

    void SetCandy(::Node& targetNode, float scaleDelay, ::CandyObjectType newCandyType) override;
    bool TakeDamage(int damage) override;

    int DamageCounter() const { return damageCounter; }

    bool CloseDamgeObjects = true;
    // Used only when CloseDamgeObjects is false.
    bool OpenDamageObjects = false;
    // Authored: the parts that mark the damage stages.
    std::vector<Engine::GameObject*> damageObjects;

private:
    void MarkHit();
    void ResetDamageObjects();

    int damageCounter = 0;
};
