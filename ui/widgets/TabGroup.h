#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "ui/widgets/tabButtonList.h"

// A tab bar whose pages slide in: a page to the right of the current one
// comes in from the right, any other from the left. The selected tab's
// button is not interactable and shows its highlight. When the bar first
// becomes active it selects the second tab, so it needs at least two.
class TabGroup : public Engine::Behaviour {
public:
    void Awake() override;
    // Selects tab `control` (a valid index); tabs are bound to it with theirs.
    void ActiveButtonControl(int control);

    // Authored.
    std::vector<tabButtonList> tabButtons;
    float fadeTime = 0.5f;        // seconds of the slide
    float panelOffset = 5000.0f;  // where a page starts its slide
    int currentPanelIndex = 0;
};
