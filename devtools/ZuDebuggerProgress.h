#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "devtools/DefaultControls.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Zu::Utility::Debugger {

// A progress bar of the on-screen debugger: a slider with an optional title.
class ZuDebuggerProgress : public Engine::Behaviour {
public:
    // Maximum and value, and the title objectName + " :" shown exactly when
    // showTitle is set.
    void Setup(const std::string& objectName, float maxValue, float value, bool showTitle);
    void SetValue(float value);
    void SetMaxValue(float maxValue);

    // A plain bar to use as ZuDebuggerCanvas::progressPrefab: a slider with a
    // title text above it.
    static Engine::Template DefaultTemplate(const DefaultControls::Resources& resources = {});

    // Authored.
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Text* title = nullptr;
};

}  // namespace Zu::Utility::Debugger
