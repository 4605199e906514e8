/*
 * Assembles the HUD's recurring pieces from UiBuild's primitives and returns references to the
 * parts a builder still has to wire. A punching button needs a rectangle made beforehand; a
 * labelled pill makes its own but gets no click handler, so a caller wanting both passes its
 * rectangle on to PunchButton.
 */
#include "authoring/HudBuild.h"

#include "audio/AudioManager.h"
#include "authoring/UiSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioID.h"
#include "framework/core/MainManager.h"
#include "ui/widgets/ZuButton.h"

using Engine::UI::RectTransform;

ZuButton& HudBuild::PunchButton(RectTransform& rect, std::function<void()> action) {
    Engine::GameObject& object = rect.gameObject();
    auto* zu = object.AddComponent<ZuButton>();
    // Both components sit on one object, so the captured pointer goes with the button that uses
    // it. Without an audio manager the click is silent, and an empty action is allowed.
    object.AddComponent<Engine::UI::Button>()->onClick().AddListener([zu, action = std::move(action)] {
        zu->OnClick();
        if (auto* audio = Zu::Managers::MainManager::Instance()->AudioManager()) audio->PlayAudio(AudioID::ButtonClick);
        if (action) action();
    });
    return *zu;
}

HudBuild::Labelled HudBuild::LabelledButton(const std::string& name, Engine::GameObject& parent, const glm::vec2& anchor,
                                        const glm::vec2& position, const glm::vec2& size, const std::string& key,
                                        float textSize, const glm::vec4& color, const glm::vec4& textColor) {
    RectTransform& button = UiBuild::Element(name, parent, anchor, position, size);
    // Half the height as radius makes the ends full half circles: a pill 120 high gets a radius of
    // 60.
    UiBuild::Picture(button, UiSprites::RoundedRect(size, size.y * 0.5f), color, true);
    return {button, UiBuild::MessageLabel(UiBuild::Stretched("Label", button.gameObject(), UiBuild::kPillInset), key, textSize, textColor)};
}

Engine::UI::Text& HudBuild::Paragraph(RectTransform& rect, const std::string& key, float size,
                                      const glm::vec4& color) {
    Engine::UI::Text& label = UiBuild::MessageLabel(rect, key, size, color);
    label.SetHorizontalOverflow(Engine::UI::Text::HorizontalOverflow::Wrap);
    return label;
}
