#pragma once
#include <glm/glm.hpp>

#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

// A position record; it can be refilled and reused between raises.
class Vector3Args : public EventArgs {
public:
    Vector3Args() = default;
    explicit Vector3Args(const glm::vec3& vector3);
    Vector3Args(float x, float y, float z);

    void FromVector(const glm::vec3& vector3);
    void Reset();
    // Keeps the returned vector as well, as the record's cached form.
    glm::vec3 ToVector();

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

private:
    glm::vec3 toVector3{0.0f};
};

}  // namespace Zu::Managers::Events
