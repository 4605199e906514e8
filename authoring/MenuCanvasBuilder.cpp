/*
 * Builds the menu canvas: a counter template, the game panel with its HUD, the settings, fail, win
 * and loading panels and the keyboard's focus ring. Build makes the shared sprites once and passes
 * them with the look to the panel functions, which create the objects, connect clicks to the
 * panel's handlers and store in the panel's fields the widgets it needs later. Call order matters:
 * later siblings cover earlier ones, and the HUD and settings builders need the game panel to
 * exist. Many offsets are worked out from the size constants, so changing a size also moves the
 * gaps.
 */
#include "authoring/MenuCanvasBuilder.h"

#include <string>

#include <fmt/core.h>

#include "authoring/HudBuilder.h"
#include "authoring/HudSprites.h"
#include "authoring/SettingsPanelBuilder.h"
#include "authoring/TemplateHolder.h"
#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioID.h"
#include "framework/core/MainManager.h"
#include "framework/services/AssetManager.h"
#include "audio/AudioManager.h"
#include "rules/IdleHint.h"
#include "rules/LevelStars.h"
#include "rules/WinSequenceSkip.h"
#include "ui/currency/CurrencyUI.h"
#include "ui/panels/FailPanel.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/MenuManager.h"
#include "ui/panels/SettingsPanel.h"
#include "ui/panels/WinPanel.h"
#include "ui/panels/WinStars.h"
#include "ui/widgets/KeyNavigator.h"
#include "ui/widgets/SafeArea.h"
#include "ui/widgets/ZuButton.h"

namespace {

using Engine::GameObject;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::Text;
using Engine::UI::TextAnchor;
using Zu::Managers::Menu::PanelManager;

// Layout of the counters and cards, in canvas units.
constexpr glm::vec2 kCounterSize{300.0f, 110.0f};
// Leaves 7 units above and below the icon in a counter 110 high: (110 - 96) / 2.
constexpr float kCounterIcon = 96.0f;
constexpr float kScreenMargin = 36.0f;
constexpr float kSettingsSize = 120.0f;
constexpr glm::vec2 kCardSize{880.0f, 860.0f};
constexpr glm::vec2 kRibbonSize{780.0f, 170.0f};
constexpr glm::vec2 kRewardSize{420.0f, 140.0f};
constexpr glm::vec2 kCardButtonSize{640.0f, 180.0f};
constexpr glm::vec2 kSecondButtonSize{520.0f, 130.0f};
constexpr float kSecondButtonRoom = 170.0f;  // the card grows by this below its main button
constexpr glm::vec2 kTrackSize{700.0f, 56.0f};
// Taken off on both sides: a track of 700 by 56 leaves a fill of 684 by 40.
constexpr float kTrackInset = 8.0f;
constexpr float kStarSize = 100.0f;
constexpr float kStarGap = 40.0f;

// The pictures the canvas shares.
struct Sprites {
    std::shared_ptr<Engine::Sprite> counter;
    std::shared_ptr<Engine::Sprite> coin;
    std::shared_ptr<Engine::Sprite> circle;
    std::shared_ptr<Engine::Sprite> gear;
    std::shared_ptr<Engine::Sprite> card;
    // For cards with a second button: 880 by 1030 instead of 880 by 860. It is a separate picture
    // so that the corners are not stretched.
    std::shared_ptr<Engine::Sprite> tallCard;
    std::shared_ptr<Engine::Sprite> secondButton;
    std::shared_ptr<Engine::Sprite> ribbon;
    std::shared_ptr<Engine::Sprite> reward;
    std::shared_ptr<Engine::Sprite> cardButton;
    std::shared_ptr<Engine::Sprite> track;
    std::shared_ptr<Engine::Sprite> fill;
};

// Where the radius is half the height, the ends become half circles: the counter, 110 high, gets a
// radius of 55. The cards use a fixed radius of 56 instead, so the short and the tall card have
// the same corners.
Sprites MakeSprites(const MenuLook& look) {
    Sprites s;
    s.counter = UiSprites::RoundedRect(kCounterSize, kCounterSize.y * 0.5f);
    s.coin = MenuCanvasBuilder::CoinSprite(look);
    s.circle = UiSprites::Circle(128);
    s.gear = UiSprites::Gear(128);
    s.card = UiSprites::RoundedRect(kCardSize, 56.0f);
    s.tallCard = UiSprites::RoundedRect(kCardSize + glm::vec2(0.0f, kSecondButtonRoom), 56.0f);
    s.secondButton = UiSprites::RoundedRect(kSecondButtonSize, kSecondButtonSize.y * 0.5f);
    s.ribbon = UiSprites::RoundedRect(kRibbonSize, kRibbonSize.y * 0.5f);
    s.reward = UiSprites::RoundedRect(kRewardSize, kRewardSize.y * 0.5f);
    s.cardButton = UiSprites::RoundedRect(kCardButtonSize, kCardButtonSize.y * 0.5f);
    s.track = UiSprites::RoundedRect(kTrackSize, kTrackSize.y * 0.5f, 1.0f);
    // Must match the rectangle that the loading panel gives its fill, which is the track inset by
    // the same constant.
    const glm::vec2 fill = kTrackSize - 2.0f * kTrackInset;
    s.fill = UiSprites::RoundedRect(fill, fill.y * 0.5f, 1.0f);
    return s;
}

// The audio manager is looked up at each click, not captured, because the manager scene adds it
// only after this canvas is built. Without one the click is silent, but the hub itself has to
// exist.
void PlayClick() {
    if (auto* audio = Zu::Managers::MainManager::Instance()->AudioManager()) audio->PlayAudio(AudioID::ButtonClick);
}

// A punching button; `action` runs after the punch and the click sound.
ZuButton& PunchButton(RectTransform& rect, std::function<void()> action) {
    GameObject& object = rect.gameObject();
    auto* zu = object.AddComponent<ZuButton>();
    // The listener holds the address of a component on the same object as the button, and owns its
    // copy of the action, so nothing in it refers to the caller's locals.
    object.AddComponent<Engine::UI::Button>()->onClick().AddListener([zu, action = std::move(action)] {
        zu->OnClick();
        PlayClick();
        // An empty function is a valid argument: the button then only punches and clicks. Calling
        // an empty std::function would throw, hence the test.
        if (action) action();
    });
    return *zu;
}

// A panel covering the screen, faded by its own canvas group.
template <typename Panel>
Panel& PanelObject(const std::string& name, GameObject& canvas, const MenuLook::Fade& fade, bool active,
                   float alpha) {
    RectTransform& rect = UiBuild::Stretched(name, canvas);
    GameObject& object = rect.gameObject();
    // The starting alpha pairs with the active flag below: the game panel is active but
    // transparent, the fail and win panels are inactive and transparent, and the loading panel is
    // active and opaque, so it hides the others at the start.
    object.AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(alpha);
    auto* panel = object.AddComponent<Panel>();
    panel->appearTime = fade.appearTime;
    panel->disappearTime = fade.disappearTime;
    object.SetActive(active);
    return *panel;
}

Engine::Template CurrencyUITemplate(const MenuLook& look, const Sprites& sprites) {
    // Copied, as are the sprites in the capture, because the function is stored in the template
    // and can run after Build has returned and its local Sprites is gone. The shared pointers in
    // the copy keep the pictures alive.
    const MenuLook::Colors colors = look.colors;
    return {"CurrencyUI", [colors, sprites](GameObject& root) {
                RectTransform::Of(root).SetSizeDelta(kCounterSize);
                auto* counter = root.AddComponent<Zu::Managers::Menu::CurrencyUI>();
                RectTransform& body = UiBuild::Stretched("Body", root);
                UiBuild::Picture(body, sprites.counter, colors.counterBack);
                // The icon is pinned by its centre, 55 units from the left edge. That is the
                // centre of the counter's round end, so icon and rounding are concentric; the icon
                // spans 7 to 103.
                RectTransform& icon = UiBuild::Pinned("Icon", body.gameObject(), {0.0f, 0.5f}, {0.5f, 0.5f},
                                              {kCounterSize.y * 0.5f, 0.0f}, glm::vec2(kCounterIcon));
                counter->currencyImage = &UiBuild::Picture(icon, sprites.coin, glm::vec4(1.0f));
                RectTransform& amount = UiBuild::Stretched("Amount", body.gameObject());
                // The text starts at 110, past the icon, and stops 27.5 before the right edge. A
                // counter 300 wide leaves 162.5 for the number.
                amount.SetOffsetMin({kCounterSize.y, 0.0f});
                amount.SetOffsetMax({-kCounterSize.y * 0.25f, 0.0f});
                counter->currencyAmountText = &UiBuild::Label(amount, "0", 60.0f, colors.counterText);
                counter->flyCurrencyTargetTransform = &icon.transform();
                // The punch is given the body and not the root, because the root is what the row's
                // layout group places.
                counter->punchAnimationParent = &body.transform();
            }};
}

Zu::Managers::Menu::GamePanel& BuildGamePanel(GameObject& canvas, const MenuLook& look, const Sprites& sprites) {
    // Fades in when the menu initialises it.
    auto& panel = PanelObject<Zu::Managers::Menu::GamePanel>("GamePanel", canvas, look.gamePanel, true, 0.0f);
    RectTransform& frame = UiBuild::Stretched("SafeFrame", panel.gameObject());
    // The counters and the settings button are children of this frame, not of the panel, so that
    // the safe area applies to them.
    frame.gameObject().AddComponent<SafeArea>();

    // Wide enough for two counters and the gap between them: 2 * 300 + 20 = 620. The spacing set
    // below has to stay equal to that 20. The manager scene finds this object by its name.
    RectTransform& currencies = UiBuild::Pinned("CurrencyParent", frame.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f},
                                        {kScreenMargin, -kScreenMargin}, {2.0f * kCounterSize.x + 20.0f, kCounterSize.y});
    auto* row = currencies.gameObject().AddComponent<Engine::UI::LayoutGroup>();
    row->SetSpacing(20.0f);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    panel.currencyParent = &currencies.transform();

    RectTransform& settings = UiBuild::Pinned("SettingsButton", frame.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f},
                                      {-kScreenMargin, -kScreenMargin}, glm::vec2(kSettingsSize));
    UiBuild::Picture(settings, sprites.circle, look.colors.settingsButton, true);
    // No action is passed, so this listener gives only the punch and the sound. The panel gets the
    // object itself through settingsButton.
    PunchButton(settings, {});
    UiBuild::Picture(UiBuild::Element("Icon", settings.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kSettingsSize * 0.7f)),
            sprites.gear, look.colors.settingsIcon);
    panel.settingsButton = &settings.gameObject();
    return panel;
}

struct CardText {
    // The two texts are references into the look, so a CardText must not outlive it. The panel
    // functions use theirs only while building.
    const std::string& title;
    const std::string& button;
    const char* buttonName;
    glm::vec4 accent;
    glm::vec4 titleColor;  // reads on the accent
    glm::vec4 buttonColor;
    // Only the number printed on the card. Both callers pass the panel's own kCoinReward, so the
    // text follows that constant.
    int reward;
};

// A smaller button under the card's main one.
struct SecondButton {
    // Null means that the card has no second button; the other two fields are then not read.
    const char* name = nullptr;
    // Must be set whenever the name is, since it is dereferenced without a test.
    const std::string* text = nullptr;
    std::function<void()> action;
};

void BuildSecondButton(GameObject& body, const MenuLook& look, const Sprites& sprites, SecondButton second) {
    // Pinned by its bottom edge at 50 and 130 high, it ends at 180. The main button then starts at
    // 230, which leaves 50 units between them.
    RectTransform& button =
        UiBuild::Pinned(second.name, body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, kSecondButtonSize);
    UiBuild::Picture(button, sprites.secondButton, look.colors.nextButton, true);
    PunchButton(button, std::move(second.action));
    UiBuild::MessageLabel(UiBuild::Stretched("Label", button.gameObject(), UiBuild::kPillInset), *second.text, 56.0f, look.colors.buttonText);
}

// The level card of the fail and win panels; returns the level text.
Text& BuildCard(PanelManager& panel, const MenuLook& look, const Sprites& sprites, const CardText& card,
                std::function<void()> onButton, SecondButton second = {}) {
    GameObject& root = panel.gameObject();
    const MenuLook::Colors& colors = look.colors;
    // One flag picks the height, the sprite and the main button's offset together. If they
    // disagreed, the picture would be stretched or the buttons would overlap.
    const bool two = second.name != nullptr;
    const float room = two ? kSecondButtonRoom : 0.0f;
    const glm::vec2 size = kCardSize + glm::vec2(0.0f, room);
    const auto& sprite = two ? sprites.tallCard : sprites.card;
    UiBuild::Picture(RectTransform::Of(root), nullptr, colors.backdrop, true);  // dims the level, takes its taps
    // Created before the card so that it lies beneath it. With the same size and an offset of 18
    // down, only a strip at the bottom shows.
    UiBuild::Picture(UiBuild::Element("Shadow", root, {0.5f, 0.5f}, {0.0f, -18.0f}, size), sprite, colors.cardShadow);
    GameObject& body = UiBuild::Element("Card", root, {0.5f, 0.5f}, {0.0f, 0.0f}, size).gameObject();
    UiBuild::Picture(RectTransform::Of(body), sprite, colors.card);

    // Anchored to the card's top edge with no offset, so the ribbon straddles that edge instead of
    // lying inside the card.
    RectTransform& ribbon = UiBuild::Element("Ribbon", body, {0.5f, 1.0f}, {0.0f, 0.0f}, kRibbonSize);
    UiBuild::Picture(ribbon, sprites.ribbon, card.accent);
    UiBuild::MessageLabel(UiBuild::Stretched("Title", ribbon.gameObject(), UiBuild::kPillInset), card.title, 76.0f, card.titleColor);

    Text& level = UiBuild::Label(UiBuild::Pinned("Level", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 110.0f}),
                        "Level 1", 84.0f, colors.bodyText);
    // The level text changes at run time, so it may shrink to fit its 800 units, down to the given
    // fraction of 84. "Level 1" is a placeholder until the panel writes through the returned
    // reference.
    level.SetBestFit(true, 84.0f * UiBuild::kSmallestFit);
    UiBuild::MessageLabel(UiBuild::Pinned("Caption", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -290.0f}, {800.0f, 60.0f}),
          look.texts.rewardCaption, 44.0f, colors.captionText, false);

    RectTransform& reward = UiBuild::Pinned("Reward", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -370.0f}, kRewardSize);
    // Uses the accent's red, green and blue but replaces its alpha with 0.18, so the plate is a
    // pale tint of the ribbon's colour.
    UiBuild::Picture(reward, sprites.reward, glm::vec4(glm::vec3(card.accent), 0.18f));
    UiBuild::Picture(UiBuild::Pinned("Coin", reward.gameObject(), {0.0f, 0.5f}, {0.5f, 0.5f}, {kRewardSize.y * 0.5f, 0.0f},
                    glm::vec2(110.0f)),
            sprites.coin, glm::vec4(1.0f));
    RectTransform& amount = UiBuild::Stretched("Amount", reward.gameObject());
    amount.SetOffsetMin({kRewardSize.y * 0.8f, 0.0f});
    UiBuild::Label(amount, fmt::format("+{}", card.reward), 84.0f, colors.bodyText);

    // The extra room lifts the button by as much as the card grows. Its top edge stays 620 below
    // the card's top in both cases: 860 - 60 - 180 without a second button, 1030 - 230 - 180 with
    // one. What is pinned to the top therefore needs no change.
    RectTransform& button =
        UiBuild::Pinned(card.buttonName, body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f + room}, kCardButtonSize);
    UiBuild::Picture(button, sprites.cardButton, card.buttonColor, true);
    PunchButton(button, std::move(onButton));
    UiBuild::MessageLabel(UiBuild::Stretched("Label", button.gameObject(), UiBuild::kPillInset), card.button, 72.0f, colors.buttonText);
    if (two) BuildSecondButton(body, look, sprites, std::move(second));
    return level;
}

PanelManager& BuildFailPanel(GameObject& canvas, const MenuLook& look, const Sprites& sprites) {
    auto& panel = PanelObject<Zu::Managers::Menu::FailPanel>("FailPanel", canvas, look.failPanel, false, 0.0f);
    // The accent colours both the ribbon and the tint behind the reward. The button's name becomes
    // the object's name.
    const CardText card{look.texts.failTitle, look.texts.restartButton, "RestartButton", look.colors.failAccent,
                        look.colors.titleText, look.colors.restartButton, Zu::Managers::Menu::FailPanel::kCoinReward};
    // This text comes from the HUD's texts, unlike the card's others. Naming the button here is
    // what makes BuildCard choose the tall layout.
    SecondButton mainMenu{"MainMenuButton", &look.hud.texts.mainMenuButton, [p = &panel] { p->HandleMainMenuButton(); }};
    panel.levelText =
        &BuildCard(panel, look, sprites, card, [p = &panel] { p->HandleRestartButton(); }, std::move(mainMenu));
    return panel;
}

// In the gap between the reward (pinned by its top) and the button: the
// stars of the win, dim until lit.
WinStars& BuildStarRow(Engine::Transform& card, const ProgressLook& look) {
    // The reward ends 510 below the card's top (370 + 140) and the button begins at 620. A row 100
    // high at 514 ends at 614, so it fits with 4 units above and 6 below; a larger star would
    // touch one of them. The width is 3 * 100 + 2 * 40 = 380.
    RectTransform& row = UiBuild::Pinned("Stars", card.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -514.0f},
                                         {3.0f * kStarSize + 2.0f * kStarGap, kStarSize});
    auto* stars = row.gameObject().AddComponent<WinStars>();
    stars->litColor = look.colors.starLit;
    stars->dimColor = look.colors.starDim;
    const std::shared_ptr<Engine::Sprite> sprite = HudSprites::Star(128);
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the row on the middle star: the positions are -140, 0 and 140.
        const float x = (static_cast<float>(i) - 1.0f) * (kStarSize + kStarGap);
        RectTransform& star = UiBuild::Element("Star" + std::to_string(i), row.gameObject(), {0.5f, 0.5f},
                                               {x, 0.0f}, glm::vec2(kStarSize));
        // Stars and Punches are filled together, so the same index means the same star in both,
        // from left to right.
        stars->Stars.push_back(&UiBuild::Picture(star, sprite, look.colors.starDim));
        // There is no Button beside it, so the star can be punched from code but gets no click
        // listener.
        stars->Punches.push_back(star.gameObject().AddComponent<ZuButton>());
    }
    return *stars;
}

PanelManager& BuildWinPanel(GameObject& canvas, const MenuLook& look, const Sprites& sprites) {
    auto& panel = PanelObject<Zu::Managers::Menu::WinPanel>("WinPanel", canvas, look.winPanel, false, 0.0f);
    const CardText card{look.texts.winTitle, look.texts.nextButton, "NextButton", look.colors.winAccent,
                        look.colors.goldText, look.colors.nextButton, Zu::Managers::Menu::WinPanel::kCoinReward};
    panel.levelText = &BuildCard(panel, look, sprites, card, [p = &panel] { p->HandleNextLevel(); });
    // Looks up the object that BuildCard names "Card", so it has to come after that call. The
    // result is dereferenced untested, which ties the two names together.
    panel.stars = &BuildStarRow(*panel.transform().Find("Card"), look.progress);
    // The panel and this component share one star row; neither has its own copy.
    panel.gameObject().AddComponent<LevelStars>()->winStars = panel.stars;
    return panel;
}

Zu::Managers::Menu::LoadingPanel& BuildLoadingPanel(GameObject& canvas, const MenuLook& look,
                                                    const Sprites& sprites) {
    auto& panel = PanelObject<Zu::Managers::Menu::LoadingPanel>("LoadingPanel", canvas, look.loadingPanel, true, 1.0f);
    GameObject& root = panel.gameObject();
    const MenuLook::Colors& colors = look.colors;
    // One backdrop per gradient, in the look's order. The list must not be empty, because the
    // image below starts with the first one.
    for (const MenuLook::Gradient& g : look.loadingBackgrounds)
        panel.BgSprites.push_back(UiSprites::Backdrop(g.top, g.bottom));
    // Takes taps, so the menu beneath an active loading screen cannot be pressed.
    panel.BgImage = &UiBuild::Picture(UiBuild::Stretched("Background", root), panel.BgSprites.front(), glm::vec4(1.0f), true);

    // The shadow is the same text at the same size, 12 units lower in translucent black. It comes
    // before the title so that the title covers it; both need the same text, size and box to line
    // up.
    UiBuild::MessageLabel(UiBuild::Element("TitleShadow", root, {0.5f, 0.62f}, {0.0f, -12.0f}, {1000.0f, 260.0f}), look.texts.loadingTitle,
          200.0f, {0.0f, 0.0f, 0.0f, 0.22f});
    UiBuild::MessageLabel(UiBuild::Element("Title", root, {0.5f, 0.62f}, {0.0f, 0.0f}, {1000.0f, 260.0f}), look.texts.loadingTitle, 200.0f,
          colors.loadingTitle);
    // Shares its anchor with the track and sits 80 higher, so the two move together when the
    // screen's height changes. The hint's lower edge is at 45 and the track's upper edge at 28, a
    // gap of 17.
    UiBuild::MessageLabel(UiBuild::Element("Hint", root, {0.5f, 0.24f}, {0.0f, 80.0f}, {700.0f, 70.0f}), look.texts.loadingHint, 72.0f,
          colors.loadingTitle, false);
    RectTransform& track = UiBuild::Element("Track", root, {0.5f, 0.24f}, {0.0f, 0.0f}, kTrackSize);
    UiBuild::Picture(track, sprites.track, colors.progressTrack);
    Image& fill = UiBuild::Picture(UiBuild::Stretched("Fill", track.gameObject(), kTrackInset), sprites.fill, colors.progressFill);
    // The fill amount has an effect only on an image of the filled type. Growing from the left, an
    // amount of 0.5 shows 342 of the 684 units; it starts at 0 so that no progress shows before
    // loading does.
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    panel.ProgressImage = &fill;
    return panel;
}

// The keyboard's focus ring: four bars around a rectangle that the
// navigator places in screen pixels from the canvas's bottom left.
Engine::UI::RectTransform& FocusRing(GameObject& canvas) {
    constexpr float kBar = 10.0f;
    const glm::vec4 color{1.0f, 0.86f, 0.2f, 1.0f};
    // The anchor is the canvas's bottom left corner and the pivot the ring's centre, so a position
    // set later means the centre. The size of 100 is only a start value.
    RectTransform& ring = UiBuild::Pinned("FocusRing", canvas, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    // Anchors as fractions of the ring, then offsets in units. "Top" spans the full width at
    // height 1 and reaches from -10 to 0, so it lies just inside the edge. Resizing the ring
    // lengthens the bars but keeps them 10 thick.
    const struct {
        const char* name;
        glm::vec2 min, max, offsetMin, offsetMax;
    } bars[] = {
        {"Top", {0, 1}, {1, 1}, {0, -kBar}, {0, 0}},
        {"Bottom", {0, 0}, {1, 0}, {0, 0}, {0, kBar}},
        {"Left", {0, 0}, {0, 1}, {0, 0}, {kBar, 0}},
        {"Right", {1, 0}, {1, 1}, {-kBar, 0}, {0, 0}},
    };
    for (const auto& bar : bars) {
        RectTransform& rect = UiBuild::Stretched(bar.name, ring.gameObject());
        // Replaces the full stretch with a single edge. The offsets are measured from these
        // anchors, so they are set afterwards.
        rect.SetAnchors(bar.min, bar.max);
        rect.SetOffsetMin(bar.offsetMin);
        rect.SetOffsetMax(bar.offsetMax);
        UiBuild::Picture(rect, nullptr, color);
    }
    ring.gameObject().SetActive(false);
    return ring;
}

}  // namespace

Zu::Managers::MenuManager* MenuCanvasBuilder::Build(GameObject& parent, const MenuLook& look,
                                                    Zu::Managers::AssetManager& assets) {
    Engine::World& world = Engine::World::Current();
    // Has to be matched by EndConstruction below; an early return added in between would leave the
    // world in construction.
    world.BeginConstruction();
    const Sprites sprites = MakeSprites(look);
    GameObject* canvasObject = GameObject::Create("MenuCanvas", &parent.transform());
    canvasObject->AddComponent<Engine::UI::Canvas>()->SetScaleMode(Engine::UI::Canvas::ScaleMode::Expand);
    auto* menu = canvasObject->AddComponent<Zu::Managers::MenuManager>();
    // The asset manager stores only the address of the template, so the value needs a home that
    // lasts. The holder keeps it on the canvas; a local variable would leave a dangling pointer
    // after Build returns.
    auto* counter = canvasObject->AddComponent<TemplateHolder>();
    counter->value = CurrencyUITemplate(look, sprites);
    // Appends without looking for an existing entry, so a second Build with the same assets would
    // add a second "CurrencyUI".
    assets.prefabData.push_back({"CurrencyUI", &counter->value});

    // Later siblings draw on top: the loading screen over everything.
    menu->gamePanel = &BuildGamePanel(*canvasObject, look, sprites);
    HudBuilder::Build(*menu->gamePanel, look);
    menu->settingsPanel = &SettingsPanelBuilder::Build(*canvasObject, look, *menu->gamePanel);
    menu->failPanel = &BuildFailPanel(*canvasObject, look, sprites);
    menu->successPanel = &BuildWinPanel(*canvasObject, look, sprites);
    menu->loadingPanel = &BuildLoadingPanel(*canvasObject, look, sprites);
    auto* keys = canvasObject->AddComponent<KeyNavigator>();
    // Created after the loading panel, so the ring is drawn over the panels built above.
    keys->ring = &FocusRing(*canvasObject);
    // Plain names that the compiler cannot check: renaming one of these buttons in its builder
    // means changing it here too.
    keys->backButtons = {"PrivacyNote", "CloseButton", "LevelCardCloseButton", "FirstGoalInfo"};
    canvasObject->AddComponent<IdleHint>()->hintDelay = look.progress.hintDelay;
    canvasObject->AddComponent<WinSequenceSkip>()->skipSpeed = look.progress.skipSpeed;
    world.EndConstruction();
    return menu;
}

// MakeSprites calls this as well, so the coin in the counters and on the cards has the same size
// and colours as the one other callers get.
std::shared_ptr<Engine::Sprite> MenuCanvasBuilder::CoinSprite(const MenuLook& look) {
    return UiSprites::Coin(128, look.colors.coinFace, look.colors.coinRim);
}
