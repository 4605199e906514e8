/*
 * Sets up and drives a slider with a title, and builds a ready-made template of the two. The
 * template's callback creates both children under the root and stores their components in slider
 * and title, which the other methods use without a null check, so they must be assigned before
 * Setup or a setter runs.
 */
#include "devtools/ZuDebuggerProgress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Zu::Utility::Debugger {

void ZuDebuggerProgress::Setup(const std::string& objectName, float maxValue, float value, bool showTitle) {
    // The maximum goes first so that the value is set against the new range, not the one left from
    // an earlier Setup.
    SetMaxValue(maxValue);
    SetValue(value);
    // A hidden title keeps its old text, but the title object is still needed to be switched off.
    if (showTitle) title->SetText(objectName + " :");
    title->gameObject().SetActive(showTitle);
}

void ZuDebuggerProgress::SetValue(float value) { slider->SetValue(value); }

void ZuDebuggerProgress::SetMaxValue(float maxValue) { slider->SetRange(slider->minValue(), maxValue); }

Engine::Template ZuDebuggerProgress::DefaultTemplate(const DefaultControls::Resources& resources) {
    // The resources are captured by copy because the callback can run after this call has
    // returned.
    return {"DebuggerProgress", [resources](Engine::GameObject& root) {
                Engine::UI::RectTransform::Of(root).SetSizeDelta({160.0f, 20.0f});
                auto* progress = root.AddComponent<ZuDebuggerProgress>();
                Engine::GameObject* bar = DefaultControls::CreateSlider(resources);
                bar->transform().SetParent(&root.transform(), false);
                Engine::UI::RectTransform& barRect = Engine::UI::RectTransform::Of(*bar);
                // Anchors on opposite corners with no extra size make the bar fill the root, 160
                // by 20 by default.
                barRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                barRect.SetSizeDelta({0.0f, 0.0f});
                progress->slider = bar->GetComponent<Engine::UI::Slider>();

                Engine::GameObject* label = DefaultControls::CreateText(resources);
                label->SetName("Title");
                label->transform().SetParent(&root.transform(), false);
                Engine::UI::RectTransform& labelRect = Engine::UI::RectTransform::Of(*label);
                // Anchored along the root's top edge with the pivot at its own bottom, the label
                // stands 24 units high just above the bar.
                labelRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
                labelRect.SetPivot({0.5f, 0.0f});
                labelRect.SetSizeDelta({0.0f, 24.0f});
                progress->title = label->GetComponent<Engine::UI::Text>();
            }};
}

}  // namespace Zu::Utility::Debugger
