#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Collider;
}

// A rocket's bullet, on a pooled object. It flies in a straight line at a
// fixed speed, moved in the physics step, and damages every node on that
// line whose collider its trigger enters, and has the board refill the nodes
// its hits empty; hits never stop it. The node it starts on is not on its
// way, and neither are the nodes of the next rows whose tiles reach into its
// path where tiles overlap. It goes back to its pool when its flight ends or
// its object is disabled for any other reason.
class Bullet : public Engine::Behaviour {
public:
    // Ends the trigger stream and stops the flight where it stands.
    virtual void ResetBullet();
    // Faces from startPosition towards targetPosition, starts there and flies
    // targetPositionMultiplier units along that line at speed units per second.
    virtual void ShotBullet(const glm::vec3& startPosition, float speed, const glm::vec3& targetPosition,
                            float targetPositionMultiplier);
    // (Re)starts listening to trigger entries of node colliders.
    virtual void TriggerOpen();
    // Resets and deactivates the object, which hands it back to the pool.
    virtual void MoveCompleted();

    void OnDisable() override;

    Engine::Tween MoveTween;
    // Authored: the sphere trigger that detects nodes.
    Engine::Collider* trigger = nullptr;
    // Authored: the layers counted as nodes.
    Engine::LayerMask NodeLayerMask;

private:
    void Hit(Engine::Collider& other);
    bool OnTheWay(const glm::vec3& position) const;
    void RequestRefill();

    Engine::Subscription triggerEnter;
    glm::vec3 origin{0.0f};
    glm::vec3 heading{0.0f};
};
