/*
 * Turns the safe area's pixel corners into anchors, as fractions of the screen size.
 */
#include "ui/widgets/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

void SafeArea::Awake() {
    rectTransform = &Engine::UI::RectTransform::Of(gameObject());
    safeArea = Engine::UI::SafeArea::rect();
    minAnchor = safeArea.min();
    maxAnchor = safeArea.max();
    const glm::vec2 screen(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    // With a 2000 px wide screen, a left edge at 100 px becomes 0.05.
    minAnchor /= screen;
    maxAnchor /= screen;
    rectTransform->SetAnchors(minAnchor, maxAnchor);
}
