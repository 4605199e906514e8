#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "devtools/Anchor.h"
#include "devtools/Anchors.h"
#include "devtools/DefaultControls.h"
#include "devtools/FontStyle.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Zu::Utility::Debugger {

class ZuDebuggerProgress;

// A developer overlay: development code draws named texts, toggles and
// progress bars on it at run time, without an authored layout. The first
// draw under a name creates the control (placed by anchor, rect position and
// size, which later draws ignore); every draw updates its content. Sits on
// the canvas object the controls go under.
class ZuDebuggerCanvas : public Engine::Behaviour {
public:
    void SetupResources(std::shared_ptr<Engine::Sprite> background, std::shared_ptr<Engine::Sprite> standard,
                        std::shared_ptr<Engine::Sprite> checkmark, std::shared_ptr<Engine::Sprite> knob);

    // min, max and pivot all at the anchor's point; a value outside the
    // enumeration stands for the bottom-left corner.
    static Anchor GetAnchor(Anchors anchor);
    static void SetRectTransformAnchor(Engine::UI::RectTransform& rectTransform, Anchors anchor);

    void DrawText(const std::string& objectName, const Engine::UI::Rect& rect, Anchors anchor, const std::string& text,
                  const glm::vec4& clr, int fontSize, FontStyle style);
    void DrawToggle(const std::string& objectName, const Engine::UI::Rect& rect, Anchors anchor, bool enabled,
                    const std::string& label);
    void DrawProgress(const std::string& objectName, const Engine::UI::Rect& rect, Anchors anchor, float value,
                      float maxValue, bool showTitle);

    // Destroy the named control; an unknown name only writes a log line.
    void RemoveText(const std::string& objectName);
    void RemoveProgress(const std::string& objectName);

    const std::vector<Engine::UI::Text*>& Texts() const { return texts; }
    const std::vector<Engine::UI::Toggle*>& Toggles() const { return toggles; }
    const std::vector<ZuDebuggerProgress*>& ProgressBars() const { return progressBars; }

    Engine::Template progressPrefab;  // authored; its root holds a ZuDebuggerProgress

private:
    // Parents a fresh control to the canvas and places it.
    void Place(Engine::GameObject& control, const std::string& objectName, const Engine::UI::Rect& rect,
               Anchors anchor);

    std::vector<Engine::UI::Text*> texts;
    std::vector<Engine::UI::Toggle*> toggles;
    std::vector<ZuDebuggerProgress*> progressBars;
    DefaultControls::Resources UIresources;
};

}  // namespace Zu::Utility::Debugger
