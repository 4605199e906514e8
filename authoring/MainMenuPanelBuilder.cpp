/*
 * Builds the main menu's play panel: a level button and, over it, a level card that starts out
 * invisible. Build makes the button and calls LevelCard, which adds a map of levels when it is
 * given level names; Map in turn makes one entry per name. Taps come back through callbacks that
 * hold plain pointers to the menu, the card's panel or the map, so those components must live as
 * long as the buttons beneath them. The measurements that LevelMap needs are copied to it from the
 * constants used for the layout.
 */
#include "authoring/MainMenuPanelBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "authoring/HudBuild.h"
#include "authoring/HudSprites.h"
#include "authoring/UiSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/scenes/SceneLoadCheck.h"
#include "ui/panels/LevelMap.h"
#include "ui/panels/PlayMenuLevelInfoPanel.h"
#include "ui/panels/PlayMenuPanel.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Zu::Managers::Menu::PlayMenuLevelInfoPanel;
using Zu::Managers::Menu::PlayMenuPanel;

constexpr glm::vec2 kLevelButtonSize{620.0f, 200.0f};
constexpr glm::vec2 kCardSize{820.0f, 600.0f};
constexpr float kMapHeight = 900.0f;  // the map's view, between the level text and the play button
constexpr float kMapTop = 290.0f;     // from the card's top
// The distance between neighbouring levels. It places the entries, sizes the content and is handed
// to LevelMap, so all three follow when it changes.
constexpr float kEntryStep = 200.0f;
constexpr float kEntryDisc = 130.0f;
constexpr float kEntrySway = 150.0f;  // the path winds this far either side
constexpr float kEntryStar = 46.0f;
constexpr glm::vec2 kCardAnchor{0.5f, 0.53f};  // above the level button, which the backdrop dims
constexpr glm::vec2 kBackdropSize{4000.0f, 6000.0f};  // beyond any screen around the card
constexpr glm::vec2 kPlaySize{560.0f, 180.0f};
constexpr float kCloseSize = 120.0f;

const glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};

// One level of the map: its number on a disc, its stars below, a lock while locked.
LevelMap::Entry MapEntry(LevelMap& map, GameObject& content, int index, const MenuLook& look,
                         const std::shared_ptr<Engine::Sprite>& disc, const std::shared_ptr<Engine::Sprite>& star) {
    // The angle is in radians, 1.1 per level, so the path swings without repeating exactly: level
    // 1 is at 0, level 2 at about 134, level 3 at about 121 and level 4 at about -24.
    const float x = kEntrySway * std::sin(static_cast<float>(index) * 1.1f);
    // The anchor is the content's bottom edge, so the levels climb upwards: the first sits at the
    // map's margin and each later one 200 higher.
    RectTransform& rect = UiBuild::Element("MapLevel" + std::to_string(index + 1), content, {0.5f, 0.0f},
                                           {x, map.margin + static_cast<float>(index) * kEntryStep},
                                           glm::vec2(kEntryDisc));
    LevelMap::Entry entry;
    entry.object = &rect.gameObject();
    // An entry is built in its locked look, with a grey disc colour, dim stars and the lock shown.
    // The pointers kept in entry are what LevelMap has for changing it.
    entry.disc = &UiBuild::Picture(rect, disc, look.progress.colors.mapLocked, true);
    HudBuild::PunchButton(rect, [m = &map, index] { m->Tap(index); });
    UiBuild::Label(UiBuild::Stretched("Number", rect.gameObject()), std::to_string(index + 1), 64.0f,
                   look.colors.titleText);
    // Centres the three stars under the disc, at x = -46, 0 and 46.
    for (int s = 0; s < 3; ++s) {
        RectTransform& place = UiBuild::Element("Star" + std::to_string(s), rect.gameObject(), {0.5f, 0.0f},
                                                {(static_cast<float>(s) - 1.0f) * kEntryStar, -8.0f},
                                                glm::vec2(kEntryStar));
        entry.stars.push_back(&UiBuild::Picture(place, star, look.progress.colors.starDim));
    }
    RectTransform& lock = UiBuild::Element("Lock", rect.gameObject(), {1.0f, 1.0f}, {-10.0f, -10.0f}, glm::vec2(52.0f));
    UiBuild::Picture(lock, UiSprites::Circle(64), look.colors.bodyText);
    UiBuild::Picture(UiBuild::Stretched("Icon", lock.gameObject(), 10.0f), HudSprites::Cross(64), glm::vec4(1.0f));
    entry.lockMark = &lock.gameObject();
    return entry;
}

// The masked view of the levels, above the play button.
LevelMap& Map(GameObject& card, const glm::vec2& cardSize, const MenuLook& look,
              const std::vector<std::string>& levelNames) {
    // Leaves 40 free on either side of the card: a card 860 wide gives a view of 780.
    const glm::vec2 size{cardSize.x - 80.0f, kMapHeight};
    RectTransform& view = UiBuild::Pinned("LevelMap", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kMapTop}, size);
    UiBuild::Picture(view, UiSprites::RoundedRect(size, 40.0f), look.hud.colors.rowBack, true);
    view.gameObject().AddComponent<Engine::UI::Mask>();
    auto* map = view.gameObject().AddComponent<LevelMap>();
    map->levelNames = levelNames;
    // The same height as the view above; if the two differed, LevelMap would work with a window
    // other than the one shown.
    map->viewportHeight = kMapHeight;
    map->entryStep = kEntryStep;
    map->wonColor = look.progress.colors.mapWon;
    map->currentColor = look.progress.colors.mapCurrent;
    map->lockedColor = look.progress.colors.mapLocked;
    map->starLit = look.progress.colors.starLit;
    map->starDim = look.progress.colors.starDim;
    // Pinned to the bottom of the view, so level 1 is at the lower end. Ten levels give 2000 plus
    // two margins; the last entry stands at the margin plus 1800, which leaves a margin and one
    // step above it.
    RectTransform& content = UiBuild::Pinned("Levels", view.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                             {size.x, map->margin * 2.0f + kEntryStep * static_cast<float>(levelNames.size())});
    map->content = &content;
    // The disc and the star are drawn once and shared by the entries, which differ just in their
    // tint.
    const std::shared_ptr<Engine::Sprite> disc = UiSprites::Circle(128);
    const std::shared_ptr<Engine::Sprite> star = HudSprites::Star(64);
    for (std::size_t i = 0; i < levelNames.size(); ++i)
        map->entries.push_back(MapEntry(*map, content.gameObject(), static_cast<int>(i), look, disc, star));
    // The check is looked up at the tap and not while building, and the tap does nothing if there
    // is none. The matching onPlay is set in LevelCard, because it needs the panel.
    map->onReplay = [](int index) {
        if (auto* check = Zu::Managers::MainManager::Instance()->SceneLoadCheck()) check->ReplayButtonClick(index);
    };
    return *map;
}

// The card's height with a map is 290 + 900 + 370 = 1560: the level text above the map, and room
// for the play button below it.
PlayMenuLevelInfoPanel& LevelCard(GameObject& parent, const MenuLook& look, const std::vector<std::string>& levelNames) {
    // With a map the card grows to hold it.
    const glm::vec2 kCardSize = levelNames.empty() ? ::kCardSize : glm::vec2(860.0f, kMapTop + kMapHeight + 370.0f);
    // From here on kCardSize is the local value, which hides the constant of the same name: 820 by
    // 600 without a map, 860 by 1560 with one.
    RectTransform& rect = UiBuild::Element("LevelCard", parent, kCardAnchor, {0.0f, 0.0f}, kCardSize);
    auto& panel = HudBuild::PanelElement<PlayMenuLevelInfoPanel>(rect, look.hud.levelInfoPanel);
    GameObject& card = rect.gameObject();
    // The scene's initialisation pass reaches active objects only: the card
    // waits active but invisible and out of the pointer's way.
    auto* group = card.GetComponent<Engine::UI::CanvasGroup>();
    // The group is used without a check, so PanelElement must have put one on the card.
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    card.SetActive(true);
    // A tap beside the card closes it.
    RectTransform& backdrop = UiBuild::Element("Backdrop", card, {0.5f, 0.5f}, {0.0f, 0.0f}, kBackdropSize);
    // The backdrop is the first of the card's children made here, then the shadow, the body and
    // the controls, from back to front. Made later, it would cover the card and take the taps
    // meant for its buttons.
    UiBuild::Picture(backdrop, nullptr, look.colors.backdrop, true);
    backdrop.gameObject().AddComponent<Engine::UI::Button>()->onClick().AddListener([p = &panel] { p->Disappear(); });
    UiBuild::Picture(UiBuild::Element("Shadow", card, {0.5f, 0.5f}, {0.0f, -18.0f}, kCardSize),
                     UiSprites::RoundedRect(kCardSize, 56.0f), kShadow);
    UiBuild::Picture(UiBuild::Stretched("Body", card), UiSprites::RoundedRect(kCardSize, 56.0f), look.colors.card,
                     true);
    panel.LevelText = &UiBuild::Label(UiBuild::Element("LevelText", card, {0.5f, 1.0f}, {0.0f, -170.0f}, {760.0f, 160.0f}),
                                      "LEVEL 1", 120.0f, look.colors.bodyText);
    // The text may shrink from 120 down to the kSmallestFit share of it, so a longer level text
    // still fits its 760 by 160 box.
    panel.LevelText->SetBestFit(true, 120.0f * UiBuild::kSmallestFit);
    RectTransform& play = HudBuild::LabelledButton("PlayButton", card, {0.5f, 0.0f}, {0.0f, 150.0f}, kPlaySize,
                                                   look.hud.texts.playButton, 90.0f, look.hud.colors.playButton,
                                                   look.colors.buttonText)
                              .button;
    HudBuild::PunchButton(play, [p = &panel] { p->PlayButtonClick(); });
    RectTransform& close = UiBuild::Element("LevelCardCloseButton", card, {1.0f, 1.0f}, {-30.0f, -30.0f},
                                            glm::vec2(kCloseSize));
    UiBuild::Picture(close, UiSprites::Circle(128), look.hud.colors.closeButton, true);
    UiBuild::Picture(UiBuild::Stretched("Icon", close.gameObject()), HudSprites::Cross(96), glm::vec4(1.0f));
    HudBuild::PunchButton(close, [p = &panel] { p->Disappear(); });
    if (!levelNames.empty()) {
        panel.map = &Map(card, kCardSize, look, levelNames);
        // Playing from the map takes the same path as the play button, so a change to
        // PlayButtonClick reaches both.
        panel.map->onPlay = [p = &panel] { p->PlayButtonClick(); };
    }
    return panel;
}

}  // namespace

PlayMenuPanel& MainMenuPanelBuilder::Build(GameObject& canvas, const MenuLook& look,
                                           const std::vector<std::string>& levelNames) {
    GameObject& root = UiBuild::Stretched("PlayMenu", canvas).gameObject();
    auto* menu = root.AddComponent<PlayMenuPanel>();
    const HudBuild::Labelled button =
        HudBuild::LabelledButton("LevelButton", root, {0.5f, 0.3f}, {0.0f, 0.0f}, kLevelButtonSize, "menu.levelButton", 100.0f,
                                 look.hud.colors.levelButton, look.colors.goldText);
    // The panel keeps the label so that the text can be changed after building.
    menu->LevelButtonText = &button.label;
    HudBuild::PunchButton(button.button, [menu] { menu->LevelButtonClick(); });
    // Added after the level button, so that the card and its backdrop lie over it.
    menu->PlayMenuLevelInfoPanel = &LevelCard(root, look, levelNames);
    return *menu;
}
