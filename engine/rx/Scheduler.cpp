#include "engine/rx/Scheduler.h"

namespace Engine {

void Scheduler::Update() {}

}  // namespace Engine
