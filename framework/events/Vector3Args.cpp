/*
 * Copies a vector's components into an event record's own floats and builds a fresh vector from
 * them at each ToVector, so edits to x, y or z show in the next call.
 */
#include "framework/events/Vector3Args.h"

namespace Zu::Managers::Events {

Vector3Args::Vector3Args(const glm::vec3& vector3) { FromVector(vector3); }

Vector3Args::Vector3Args(float x, float y, float z) : x(x), y(y), z(z) {}

void Vector3Args::FromVector(const glm::vec3& vector3) {
    x = vector3.x;
    y = vector3.y;
    z = vector3.z;
}

void Vector3Args::Reset() { x = y = z = 0.0f; }

glm::vec3 Vector3Args::ToVector() {
    toVector3 = glm::vec3(x, y, z);
    return toVector3;
}

}  // namespace Zu::Managers::Events
