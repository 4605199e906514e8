#pragma once
#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Zu::Utility {

// Shows the frame rate, smoothed: an exponential moving average of the real
// frame time (a tenth of each new frame), shown as frames per second rounded
// up. The average is kept in double precision: in float it stalls a few
// units in the last place short of a steady frame time, which shows a
// steady 60 as 61.
class FPSText : public Engine::Behaviour {
public:
    void Update() override;

    Engine::UI::Text* fpsText = nullptr;  // authored
    double deltaTime = 0.0;                // the smoothed frame time in seconds
};

}  // namespace Zu::Utility
