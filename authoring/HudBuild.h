#pragma once
#include <functional>
#include <string>

#include "authoring/HudLook.h"
#include "authoring/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class ZuButton;

// Steps shared by the builders of the HUD, the settings overlay and the
// main menu's level button and card, on top of UiBuild.
class HudBuild {
public:
    // A panel element, hidden and faded out, with the fade times of `fade`.
    template <typename Panel>
    static Panel& PanelElement(Engine::UI::RectTransform& rect, const HudLook::Fade& fade) {
        Engine::GameObject& object = rect.gameObject();
        object.AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.0f);
        auto* panel = object.AddComponent<Panel>();
        panel->appearTime = fade.appearTime;
        panel->disappearTime = fade.disappearTime;
        object.SetActive(false);
        return *panel;
    }
    // A button that punches itself and clicks; `action` runs after both.
    static ZuButton& PunchButton(Engine::UI::RectTransform& rect, std::function<void()> action);
    struct Labelled {
        Engine::UI::RectTransform& button;
        Engine::UI::Text& label;
    };
    // A filled pill with a bold centred label, the message `key`; a ray-cast target.
    static Labelled LabelledButton(const std::string& name, Engine::GameObject& parent,
                                                     const glm::vec2& anchor, const glm::vec2& position,
                                                     const glm::vec2& size, const std::string& key, float textSize,
                                                     const glm::vec4& color, const glm::vec4& textColor);
    // The message `key` wrapped inside its rectangle (and shrunk to fit).
    static Engine::UI::Text& Paragraph(Engine::UI::RectTransform& rect, const std::string& key, float size,
                                       const glm::vec4& color);
};
