#include "devtools/FPSText.h"

#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Zu::Utility {

void FPSText::Update() {
    deltaTime += (Engine::Time::unscaledDeltaTime() - deltaTime) * 0.1;
    if (deltaTime <= 0.0) return;  // no frame time yet: nothing to show
    fpsText->SetText(std::to_string(static_cast<long long>(std::ceil(1.0 / deltaTime))));
}

}  // namespace Zu::Utility
