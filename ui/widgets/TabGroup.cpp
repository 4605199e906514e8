/*
 * Switches tabs by resetting all of them and then showing the chosen one, whose page slides to its
 * anchored origin.
 */
#include "ui/widgets/TabGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {

void ShowTab(const tabButtonList& tab, bool selected) {
    tab.ActiveButton->SetActive(selected);
    tab.Button->GetComponent<Engine::UI::Button>()->SetInteractable(!selected);
    tab.TabPanel->SetActive(selected);
}

}  // namespace

void TabGroup::Awake() { ActiveButtonControl(1); }

void TabGroup::ActiveButtonControl(int control) {
    // Clearing every tab, not just the current one, also hides pages that were authored active.
    for (const tabButtonList& tab : tabButtons) ShowTab(tab, false);
    const tabButtonList& chosen = tabButtons[static_cast<std::size_t>(control)];
    ShowTab(chosen, true);
    Engine::GameObject& page = *chosen.TabPanel;
    // Needs the old index, so currentPanelIndex changes last. With the default offset, going from
    // 0 to 1 starts at 5000 and from 2 to 1 at -5000.
    const float start = control > currentPanelIndex ? panelOffset : -panelOffset;
    page.transform().SetLocalPosition({start, 0.0f, 0.0f});
    Engine::UI::UiTweens::AnchorPos(Engine::UI::RectTransform::Of(page), {0.0f, 0.0f}, fadeTime)
        .SetEase(Engine::Ease::InOutQuint);
    currentPanelIndex = control;
}
