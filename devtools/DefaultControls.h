#pragma once
#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Zu::Utility::Debugger {

// Builds plain interface controls in code, for tools that put controls on
// the screen without an authored layout. Each call makes a new root object
// in the active scene, with a RectTransform of a sensible size; the caller
// parents it where it belongs. Controls without sprites draw as flat colour.
class DefaultControls {
public:
    struct Resources {
        std::shared_ptr<Engine::Sprite> standard;
        std::shared_ptr<Engine::Sprite> background;
        std::shared_ptr<Engine::Sprite> inputField;
        std::shared_ptr<Engine::Sprite> knob;
        std::shared_ptr<Engine::Sprite> checkmark;
        std::shared_ptr<Engine::Sprite> dropdown;
        std::shared_ptr<Engine::Sprite> mask;
    };

    // "Text": a Text saying "New Text".
    static Engine::GameObject* CreateText(const Resources& resources);
    // "Toggle": a Toggle, on, with a "Background" box holding its
    // "Checkmark" and a "Label" text beside it.
    static Engine::GameObject* CreateToggle(const Resources& resources);
    // "Slider": a Slider from 0 to 1 with a "Background" bar, a "Fill" and a
    // "Handle" knob.
    static Engine::GameObject* CreateSlider(const Resources& resources);
};

}  // namespace Zu::Utility::Debugger
