#pragma once
#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
}

namespace Zu::Utility {

// A bar that shows a fraction through a filled image.
class FillPanel : public Engine::Behaviour {
public:
    virtual void SetFill(float fillAmount);

    Engine::UI::Image* fillImage = nullptr;  // authored, filled
};

}  // namespace Zu::Utility
