/*
 * Assembles the settings overlay and wires its controls to one SettingsPanel. Build creates the
 * root and the panel component, then BuildCard fills the card, with helpers that add the pieces
 * and give the panel the toggles, animator and note it works with. Creation order is draw order,
 * so whatever must cover the rest is added last. Click handlers keep a plain pointer to the panel,
 * which has to live as long as the buttons that call it.
 */
#include "authoring/SettingsPanelBuilder.h"

#include <memory>
#include <string>

#include "authoring/HudBuild.h"
#include "authoring/HudSprites.h"
#include "authoring/UiSprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/SettingsPanel.h"
#include "ui/widgets/ZuToggle.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Zu::Managers::Menu::SettingsPanel;

constexpr glm::vec2 kCardSize{860.0f, 1300.0f};
constexpr glm::vec2 kRibbonSize{640.0f, 150.0f};
constexpr float kCloseSize = 120.0f;
constexpr glm::vec2 kRowSize{740.0f, 112.0f};
constexpr float kFirstRow = 232.0f;  // from the card's top to the first row's centre
// Rows are 112 high, so a step of 124 leaves 12 between them. The fifth row is centred at 232 + 4
// * 124 = 728 and ends at 784, while the restart button begins 820 below the card's top; a sixth
// row would run into it.
constexpr float kRowStep = 124.0f;  // five rows over the two buttons
constexpr float kRowIcon = 104.0f;
constexpr glm::vec2 kTrackSize{190.0f, 96.0f};
constexpr glm::vec2 kLanguageButtonSize{250.0f, 96.0f};
constexpr float kKnob = 80.0f;
// The knob reaches 47 + 40 = 87 of the track's half width of 95, which leaves the same 8 units at
// the ends as above and below it, (96 - 80) / 2.
constexpr float kKnobTravel = 47.0f;  // from the track's centre
constexpr glm::vec2 kCardButtonSize{640.0f, 160.0f};
constexpr float kRestartY = 400.0f;  // button centres from the card's bottom
constexpr float kMainMenuY = 215.0f;
constexpr glm::vec2 kLinkSize{300.0f, 80.0f};
constexpr glm::vec2 kPrivacySize{560.0f, 80.0f};  // the rating link beside it is hidden
constexpr float kClosedScale = 0.85f;  // the card pops from and to this scale

const glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};
const glm::vec4 kWhite{1.0f};

using IconMaker = std::shared_ptr<Engine::Sprite> (*)(int, bool);

// The label is a reference to a string held by the look, so an entry must not outlive it; the
// entries here are temporaries for one Row call.
struct SwitchRow {
    const char* name;
    const std::string& label;
    IconMaker icon;
};

// Puts the toggle 30 in from the row's right edge and gives it both of its states. The knob is its
// main picture, while smallIcon is the badge icon that RowFrame made, so the frame has to be built
// first.
ZuToggle& Switch(GameObject& row, const std::string& name, const MenuLook& look, IconMaker makeIcon,
                 Engine::UI::Image& smallIcon) {
    const HudLook::Colors& colors = look.hud.colors;
    RectTransform& track = UiBuild::Element(name, row, {1.0f, 0.5f}, {-30.0f - kTrackSize.x * 0.5f, 0.0f}, kTrackSize);
    UiBuild::Picture(track, UiSprites::RoundedRect(kTrackSize, kTrackSize.y * 0.5f), colors.switchTrack, true);
    auto* toggle = track.gameObject().AddComponent<ZuToggle>();
    RectTransform& knob = UiBuild::Element("Knob", track.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kKnob));
    toggle->icon = &UiBuild::Picture(knob, UiSprites::Circle(96), colors.knobOn);
    toggle->smallIcon = &smallIcon;
    toggle->onIcon = makeIcon(96, false);
    toggle->offIcon = makeIcon(96, true);
    toggle->activeColor = colors.knobOn;
    toggle->passiveColor = colors.knobOff;
    toggle->enabledPosition = {kKnobTravel, 0.0f};
    toggle->disablePosition = {-kKnobTravel, 0.0f};
    return *toggle;
}

// A row's backing, icon and label; the label is labelWidth wide from beside the icon.
Engine::UI::Image& RowFrame(RectTransform& row, const std::string& label, std::shared_ptr<Engine::Sprite> picture,
                            float labelWidth, const MenuLook& look) {
    // Measured from the row's left edge, the badge covers 30 to 134 and the label starts at 160.
    // With a width of 340 it ends at 500, short of the switch at 520; the language row passes 290
    // because its wider button begins at 460.
    UiBuild::Picture(row, UiSprites::RoundedRect(kRowSize, 40.0f), look.hud.colors.rowBack);
    RectTransform& badge = UiBuild::Element("IconBack", row.gameObject(), {0.0f, 0.5f}, {30.0f + kRowIcon * 0.5f, 0.0f},
                                            glm::vec2(kRowIcon));
    UiBuild::Picture(badge, UiSprites::Circle(128), look.hud.colors.rowIcon);
    Engine::UI::Image& icon = UiBuild::Picture(UiBuild::Stretched("Icon", badge.gameObject()), std::move(picture), kWhite);
    RectTransform& text = UiBuild::Pinned("Label", row.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                          {160.0f, 0.0f}, {labelWidth, 80.0f});
    UiBuild::MessageLabel(text, label, 56.0f, look.colors.bodyText).SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    return icon;
}

// Rows hang from the card's top edge, hence the negative offsets: index 0 gives -232 and index 3
// gives -232 - 372 = -604.
RectTransform& RowAt(GameObject& card, const std::string& name, int index) {
    const float y = -kFirstRow - static_cast<float>(index) * kRowStep;
    return UiBuild::Element(name + "Row", card, {0.5f, 1.0f}, {0.0f, y}, kRowSize);
}

ZuToggle& Row(GameObject& card, const SwitchRow& entry, int index, const MenuLook& look) {
    RectTransform& row = RowAt(card, entry.name, index);
    Engine::UI::Image& icon = RowFrame(row, entry.label, entry.icon(96, false), 340.0f, look);
    return Switch(row.gameObject(), std::string(entry.name) + "Toggle", look, entry.icon, icon);
}

// The language row: its button names the language shown and moves on to the next.
void LanguageRow(GameObject& card, int index, const MenuLook& look, SettingsPanel& panel) {
    RectTransform& row = RowAt(card, "Language", index);
    RowFrame(row, look.hud.texts.languageLabel, HudSprites::Globe(96), 290.0f, look);
    RectTransform& button = UiBuild::Element("LanguageButton", row.gameObject(), {1.0f, 0.5f},
                                             {-30.0f - kLanguageButtonSize.x * 0.5f, 0.0f}, kLanguageButtonSize);
    UiBuild::Picture(button, UiSprites::RoundedRect(kLanguageButtonSize, kLanguageButtonSize.y * 0.5f),
                     look.hud.colors.switchTrack, true);
    UiBuild::MessageLabel(UiBuild::Stretched("Label", button.gameObject(), 16.0f), look.hud.texts.languageName, 44.0f,
                          look.colors.bodyText);
    // The click comes after this function has returned, so the handler captures the panel's
    // address by value.
    HudBuild::PunchButton(button, [p = &panel] { p->ChangeLanguage(); });
}

void CloseButton(GameObject& card, const MenuLook& look, SettingsPanel& panel) {
    // The centre is 30 in from both edges and the button is 120 wide, so it sticks out 30 past the
    // card's corner.
    RectTransform& close = UiBuild::Element("CloseButton", card, {1.0f, 1.0f}, {-30.0f, -30.0f}, glm::vec2(kCloseSize));
    UiBuild::Picture(close, UiSprites::Circle(128), look.hud.colors.closeButton, true);
    UiBuild::Picture(UiBuild::Stretched("Icon", close.gameObject()), HudSprites::Cross(96), kWhite);
    HudBuild::PunchButton(close, [p = &panel] { p->Exit(); });
}

void Links(GameObject& card, const MenuLook& look, SettingsPanel& panel) {
    const HudLook::Texts& texts = look.hud.texts;
    RectTransform& privacy = UiBuild::Element("PrivacyButton", card, {0.5f, 0.0f}, {0.0f, 70.0f}, kPrivacySize);
    // The link has no backing picture, so its text has to take the taps itself.
    UiBuild::MessageLabel(privacy, texts.privacyButton, 42.0f, look.colors.captionText).SetRaycastTarget(true);
    HudBuild::PunchButton(privacy, [p = &panel] { p->Privacy(); });
    // The desktop and browser games have no store page to rate them on.
    RectTransform& rating = UiBuild::Element("RatingButton", card, {0.5f, 0.0f}, {190.0f, 70.0f}, kLinkSize);
    UiBuild::MessageLabel(rating, texts.ratingButton, 42.0f, look.colors.captionText).SetRaycastTarget(true);
    HudBuild::PunchButton(rating, [p = &panel] { p->Rating(); });
    // The link is built and wired but inactive. It would span x 40 to 340 while the privacy link
    // spans -280 to 280, so showing it calls for a narrower, shifted privacy link.
    rating.gameObject().SetActive(false);
}

// The privacy note covers the card until tapped.
void PrivacyNote(GameObject& card, const MenuLook& look, SettingsPanel& panel) {
    // The note is one big button with the card's own corner radius, so a tap on it runs
    // ClosePrivacy and does not reach the controls beneath.
    RectTransform& note = UiBuild::Stretched("PrivacyNote", card);
    UiBuild::Picture(note, UiSprites::RoundedRect(kCardSize, 56.0f), look.colors.card, true);
    HudBuild::Paragraph(UiBuild::Stretched("Text", note.gameObject(), 80.0f), look.hud.texts.privacyText, 52.0f,
                        look.colors.bodyText);
    HudBuild::PunchButton(note, [p = &panel] { p->ClosePrivacy(); });
    panel.privacyNote = &note.gameObject();
    note.gameObject().SetActive(false);
}

// "Open" pops the card up from kClosedScale, "Close" shrinks it back.
Engine::UI::Animator& CardAnimator(GameObject& card, const HudLook::Fade& fade) {
    // Unscaled time keeps the card moving while the game's time scale is zero. The states point to
    // the transform of the object that carries the animator, and copy the times, so they do not
    // depend on the look afterwards.
    auto* animator = card.AddComponent<Engine::UI::Animator>();
    animator->SetUpdateMode(Engine::UI::Animator::UpdateMode::UnscaledTime);
    Engine::Transform* transform = &card.transform();
    animator->AddState("Open", [transform, time = fade.appearTime] {
        // Resetting the scale first makes each opening start from 0.85, whatever an earlier tween
        // left behind; OutBack then overshoots 1 a little before settling.
        transform->SetLocalScale(glm::vec3(kClosedScale, kClosedScale, 1.0f));
        return Engine::Tweens::Scale(*transform, glm::vec3(1.0f), time).SetEase(Engine::Ease::OutBack);
    });
    animator->AddState("Close", [transform, time = fade.disappearTime] {
        // There is no reset here: the card shrinks from its current scale, so closing in the
        // middle of an opening does not jump.
        return Engine::Tweens::Scale(*transform, glm::vec3(kClosedScale, kClosedScale, 1.0f), time)
            .SetEase(Engine::Ease::InQuad);
    });
    return *animator;
}

void BuildCard(GameObject& root, const MenuLook& look, SettingsPanel& panel) {
    const HudLook::Texts& texts = look.hud.texts;
    // The shadow is a sibling made before the card, so it lies behind it, shows 18 units below and
    // is not scaled by the card's animator.
    UiBuild::Picture(UiBuild::Element("Shadow", root, {0.5f, 0.5f}, {0.0f, -18.0f}, kCardSize),
                     UiSprites::RoundedRect(kCardSize, 56.0f), kShadow);
    RectTransform& card = UiBuild::Element("SettingsCard", root, {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    UiBuild::Picture(card, UiSprites::RoundedRect(kCardSize, 56.0f), look.colors.card, true);
    GameObject& body = card.gameObject();
    panel.animator = &CardAnimator(body, look.hud.settingsPanel);

    RectTransform& ribbon = UiBuild::Element("Ribbon", body, {0.5f, 1.0f}, {0.0f, 0.0f}, kRibbonSize);
    UiBuild::Picture(ribbon, UiSprites::RoundedRect(kRibbonSize, kRibbonSize.y * 0.5f), look.hud.colors.settingsRibbon);
    UiBuild::MessageLabel(UiBuild::Stretched("Title", ribbon.gameObject(), UiBuild::kPillInset), texts.settingsTitle, 72.0f, look.colors.titleText);
    CloseButton(body, look, panel);

    // The index alone sets a row's place, so indices must stay unique and without gaps; the
    // language row takes 4.
    panel.soundToggle = &Row(body, {"Sound", texts.soundLabel, &HudSprites::Speaker}, 0, look);
    panel.musicToggle = &Row(body, {"Music", texts.musicLabel, &HudSprites::Note}, 1, look);
    panel.vibToggle = &Row(body, {"Vibration", texts.vibrationLabel, &HudSprites::Vibration}, 2, look);
    panel.hintsToggle = &Row(body, {"Hints", look.progress.texts.hintsLabel, &HudSprites::Bulb}, 3, look);
    LanguageRow(body, 4, look, panel);

    RectTransform& restart =
        HudBuild::LabelledButton("SettingsRestartButton", body, {0.5f, 0.0f}, {0.0f, kRestartY}, kCardButtonSize,
                                 texts.restartButton, 72.0f, look.colors.restartButton, look.colors.buttonText)
            .button;
    HudBuild::PunchButton(restart, [p = &panel] { p->Restart(); });
    RectTransform& mainMenu =
        HudBuild::LabelledButton("SettingsMainMenuButton", body, {0.5f, 0.0f}, {0.0f, kMainMenuY}, kCardButtonSize,
                                 texts.mainMenuButton, 72.0f, look.colors.nextButton, look.colors.buttonText)
            .button;
    HudBuild::PunchButton(mainMenu, [p = &panel] { p->MainMenu(); });
    Links(body, look, panel);
    // Last, so that the note lies over the card's other controls when it is shown.
    PrivacyNote(body, look, panel);
}

}  // namespace

// Needs gamePanel.settingsButton to be set and to carry a Button, since neither is checked. Each
// call adds one more open listener to that button, so build the overlay once per game panel.
SettingsPanel& SettingsPanelBuilder::Build(GameObject& canvas, const MenuLook& look,
                                           Zu::Managers::Menu::GamePanel& gamePanel) {
    RectTransform& rect = UiBuild::Stretched("SettingsPanel", canvas);
    auto& panel = HudBuild::PanelElement<SettingsPanel>(rect, look.hud.settingsPanel);
    UiBuild::Picture(rect, nullptr, look.colors.backdrop, true);  // darkens the level, takes its taps
    BuildCard(rect.gameObject(), look, panel);
    gamePanel.settingsButton->GetComponent<Engine::UI::Button>()->onClick().AddListener([p = &panel] { p->Open(); });
    return panel;
}
