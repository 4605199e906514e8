/*
 * Keeps one list per kind of control and finds a control in it by its object's name. A draw call
 * searches the list, creates and places the control on a miss, then writes the content, so callers
 * can repeat the same call every frame. Names are matched within one list, so a text and a toggle
 * may share a name. A removed control leaves its list at once, and the next draw under that name
 * builds a new one.
 */
#include "devtools/ZuDebuggerCanvas.h"

#include <algorithm>

#include "devtools/ZuDebuggerProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Zu::Utility::Debugger {

namespace {

// The point is a fraction of the parent's rectangle, with x running left to right and y bottom to
// top.
glm::vec2 PointOf(Anchors anchor) {
    switch (anchor) {
        case Anchors::TopLeft: return {0.0f, 1.0f};
        case Anchors::TopMid: return {0.5f, 1.0f};
        case Anchors::TopRight: return {1.0f, 1.0f};
        case Anchors::MidLeft: return {0.0f, 0.5f};
        case Anchors::Middle: return {0.5f, 0.5f};
        case Anchors::MidRight: return {1.0f, 0.5f};
        case Anchors::BottomLeft: return {0.0f, 0.0f};
        case Anchors::BottomMid: return {0.5f, 0.0f};
        case Anchors::BottomRight: return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

// The first control of the list whose object has that name.
template <typename T>
typename std::vector<T*>::iterator FindNamed(std::vector<T*>& list, const std::string& objectName) {
    return std::find_if(list.begin(), list.end(),
                        [&objectName](const T* control) { return control->gameObject().name() == objectName; });
}

template <typename T>
void RemoveNamed(std::vector<T*>& list, const std::string& objectName, const char* kind) {
    const auto found = FindNamed(list, objectName);
    if (found == list.end()) {
        Engine::Log::Write("'" + objectName + "' " + kind + " not founded!");
        return;
    }
    // The object is fetched before the erase, which invalidates `found`. Erasing before the
    // destroy means the list does not hold a pointer to a destroyed control.
    Engine::GameObject& object = (*found)->gameObject();
    list.erase(found);
    Engine::Destroy(&object);
}

// Only the weight chooses the font: BoldAndItalic gets the same one as Bold, and any style other
// than those two gets the regular one.
std::shared_ptr<Engine::UI::Font> FontFor(FontStyle style) {
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    return bold ? Engine::UI::FontLoader::Bold() : Engine::UI::FontLoader::Regular();
}

}  // namespace

// The sprites are handed to DefaultControls when a text or toggle is created, so set them before
// the first such draw. Progress bars come from progressPrefab and do not use them.
void ZuDebuggerCanvas::SetupResources(std::shared_ptr<Engine::Sprite> background,
                                      std::shared_ptr<Engine::Sprite> standard,
                                      std::shared_ptr<Engine::Sprite> checkmark, std::shared_ptr<Engine::Sprite> knob) {
    UIresources.background = std::move(background);
    UIresources.standard = std::move(standard);
    UIresources.checkmark = std::move(checkmark);
    UIresources.knob = std::move(knob);
}

// With min equal to max the control does not stretch with its parent, and the pivot puts the
// control's matching corner on the anchor point. TopRight with position (-10, -10) therefore sits
// 10 units in from the top and right edges.
Anchor ZuDebuggerCanvas::GetAnchor(Anchors anchor) {
    const glm::vec2 point = PointOf(anchor);
    return {point, point, point};
}

void ZuDebuggerCanvas::SetRectTransformAnchor(Engine::UI::RectTransform& rectTransform, Anchors anchor) {
    const Anchor a = GetAnchor(anchor);
    rectTransform.SetAnchors(a.min, a.max);
    rectTransform.SetPivot(a.pivot);
}

void ZuDebuggerCanvas::DrawText(const std::string& objectName, const Engine::UI::Rect& rect, Anchors anchor,
                                const std::string& text, const glm::vec4& clr, int fontSize, FontStyle style) {
    auto found = FindNamed(texts, objectName);
    if (found == texts.end()) {
        Engine::GameObject* control = DefaultControls::CreateText(UIresources);
        Place(*control, objectName, rect, anchor);
        texts.push_back(control->GetComponent<Engine::UI::Text>());
        // push_back may move the vector's storage, so the iterator is taken again instead of
        // keeping the one from the search.
        found = texts.end() - 1;
    }
    Engine::UI::Text& shown = **found;
    shown.SetText(text);
    shown.SetColor(clr);
    shown.SetFontSize(static_cast<float>(fontSize));
    // The font is set only when it differs from the current one, so repeated draws in the same
    // style leave it alone.
    if (auto font = FontFor(style); shown.font() != font) shown.SetFont(std::move(font));
}

void ZuDebuggerCanvas::DrawToggle(const std::string& objectName, const Engine::UI::Rect& rect, Anchors anchor,
                                  bool enabled, const std::string& label) {
    auto found = FindNamed(toggles, objectName);
    if (found == toggles.end()) {
        Engine::GameObject* control = DefaultControls::CreateToggle(UIresources);
        Place(*control, objectName, rect, anchor);
        toggles.push_back(control->GetComponent<Engine::UI::Toggle>());
        found = toggles.end() - 1;
    }
    Engine::UI::Toggle& toggle = **found;
    // Each draw overwrites the state, so a user's change lasts only until the next draw unless the
    // caller passes the new value back in.
    toggle.SetIsOn(enabled);
    // The true argument includes inactive children in the search. A toggle with no text child
    // simply goes without a label.
    if (auto* text = toggle.gameObject().GetComponentInChildren<Engine::UI::Text>(true)) text->SetText(label);
}

void ZuDebuggerCanvas::DrawProgress(const std::string& objectName, const Engine::UI::Rect& rect, Anchors anchor,
                                    float value, float maxValue, bool showTitle) {
    auto found = FindNamed(progressBars, objectName);
    if (found == progressBars.end()) {
        // progressPrefab must be set and have a ZuDebuggerProgress on its root, since the
        // component goes into the list unchecked and is used straight away.
        Engine::GameObject* control = Engine::Instantiate(progressPrefab, &transform());
        Place(*control, objectName, rect, anchor);
        progressBars.push_back(control->GetComponent<ZuDebuggerProgress>());
        found = progressBars.end() - 1;
    }
    (*found)->Setup(objectName, maxValue, value, showTitle);
}

void ZuDebuggerCanvas::RemoveText(const std::string& objectName) { RemoveNamed(texts, objectName, "text"); }

void ZuDebuggerCanvas::RemoveProgress(const std::string& objectName) {
    RemoveNamed(progressBars, objectName, "progress");
}

void ZuDebuggerCanvas::Place(Engine::GameObject& control, const std::string& objectName,
                             const Engine::UI::Rect& rect, Anchors anchor) {
    // The name is the key for later lookups; without it the next draw would miss this control and
    // create another.
    control.SetName(objectName);
    // Passing false keeps the control's local values instead of its world placement, so it takes
    // on the canvas's scale.
    control.transform().SetParent(&transform(), false);
    Engine::UI::RectTransform& rectTransform = Engine::UI::RectTransform::Of(control);
    // Anchors and pivot are set first because the position and size below are measured relative to
    // them. The anchors coincide, so the size delta is the control's full size.
    SetRectTransformAnchor(rectTransform, anchor);
    rectTransform.SetAnchoredPosition({rect.x, rect.y});
    rectTransform.SetSizeDelta(rect.size());
}

}  // namespace Zu::Utility::Debugger
