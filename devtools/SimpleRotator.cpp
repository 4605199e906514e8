/*
 * Adds a small turn each frame, scaled by frame time so the rate does not depend on the frame
 * rate.
 */
#include "devtools/SimpleRotator.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Zu::Utility {

void SimpleRotator::Update() {
    Engine::Transform& t = transform();
    // The step multiplies on the right, which turns about the object's own axes; on the left it
    // would use the parent's.
    t.SetLocalRotation(t.localRotation() * Engine::Transform::FromEuler(rotationSpeed * Engine::Time::deltaTime()));
}

}  // namespace Zu::Utility
