#include "engine/tween/TweenManager.h"

namespace Engine {

void TweenManager::Update(float, float) {}
void TweenManager::FixedUpdate(float) {}

}  // namespace Engine
