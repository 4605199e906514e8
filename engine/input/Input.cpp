#include "engine/input/Input.h"

namespace Engine {

void Input::BeginFrame() {}

}  // namespace Engine
