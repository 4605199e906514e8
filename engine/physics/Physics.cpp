#include "engine/physics/Physics.h"

namespace Engine {

void Physics::Step(float) {}

}  // namespace Engine
