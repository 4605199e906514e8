/*
 * Builds the touch control hints as a tree of objects: a canvas over the whole screen, a safe-area
 * frame inside it, and in the frame one pill for each row of kHints. Build puts the panel and its
 * initializer on the canvas object, then hands the panel a pointer to each pill, in table order.
 * Two things keep a hint out of sight at first: the canvas group's zero alpha and the pill's own
 * inactive state.
 */
#include "authoring/TutorialPanelBuilder.h"

#include <string>

#include "authoring/HudBuild.h"
#include "authoring/TutorialPanelInitializer.h"
#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/TutorialPanel.h"
#include "ui/widgets/SafeArea.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Zu::Managers::Menu::TutorialPanel;

constexpr glm::vec2 kHintSize{940.0f, 170.0f};
constexpr float kHintBottom = 150.0f;  // clear of the screen's edge, below the level button
constexpr float kIcon = 130.0f;
constexpr float kTextSize = 46.0f;

// What the hand does in each gesture's picture.
enum class Mark { Ring, Disc, Track };

// A table row names the text by pointer to member, so the table stays constant while the words
// come from the look given to Build.
struct Hint {
    const char* name;
    const std::string MenuLook::Texts::*text;
    Mark mark;
};

// In the order of the touch controls, from Tap.
const Hint kHints[] = {
    {"TapHint", &MenuLook::Texts::tapHint, Mark::Ring},
    {"HoldDownHint", &MenuLook::Texts::holdDownHint, Mark::Disc},
    {"SwipeHint", &MenuLook::Texts::swipeHint, Mark::Track},
    {"SwerveHint", &MenuLook::Texts::swerveHint, Mark::Track},
    {"HorizontalSwerveHint", &MenuLook::Texts::horizontalSwerveHint, Mark::Track},
};

// The gesture's mark under a finger tip, in a square of kIcon.
void Icon(GameObject& hint, Mark mark, const glm::vec4& color) {
    // The centre lies 0.55 x 170 = 93.5 units from the pill's left end, so the 130-unit square
    // spans 28.5 to 158.5 and clears the text, which starts at 187.
    RectTransform& icon =
        UiBuild::Pinned("Icon", hint, {0.0f, 0.5f}, {0.5f, 0.5f}, {kHintSize.y * 0.55f, 0.0f}, glm::vec2(kIcon));
    GameObject& square = icon.gameObject();
    const glm::vec2 centre{0.5f, 0.5f};
    const glm::vec2 tip{-12.0f, 14.0f};  // where the finger presses
    // Replaces the look's own alpha, so the mark stays paler than the finger only while that
    // colour's alpha is above 0.45.
    const glm::vec4 faint{glm::vec3(color), 0.45f};
    switch (mark) {
        case Mark::Ring:
            UiBuild::Picture(UiBuild::Element("Ring", square, centre, tip, glm::vec2(70.0f)), UiSprites::Circle(64), faint);
            break;
        case Mark::Disc:
            UiBuild::Picture(UiBuild::Element("Disc", square, centre, tip, glm::vec2(54.0f)), UiSprites::Circle(64), color);
            break;
        case Mark::Track: {
            const glm::vec2 track{112.0f, 22.0f};
            UiBuild::Picture(UiBuild::Element("Track", square, centre, tip, track),
                             UiSprites::RoundedRect(track, track.y * 0.5f), faint);
            break;
        }
    }
    const glm::vec2 finger{40.0f, 84.0f};
    // The offset puts the finger's centre at (8, -22); being 84 tall, it reaches up to 20, just
    // past the tip at 14, so it overlaps the mark. Moving tip moves both together.
    UiBuild::Picture(UiBuild::Element("Finger", square, centre, tip + glm::vec2(20.0f, -36.0f), finger),
                     UiSprites::RoundedRect(finger, finger.x * 0.5f), color);
}

GameObject& HintObject(GameObject& frame, const Hint& hint, const MenuLook& look) {
    RectTransform& rect =
        UiBuild::Pinned(hint.name, frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kHintBottom}, kHintSize);
    GameObject& object = rect.gameObject();
    UiBuild::Picture(rect, UiSprites::RoundedRect(kHintSize, kHintSize.y * 0.5f), look.colors.hintBack);
    Icon(object, hint.mark, look.colors.hintHand);
    RectTransform& text = UiBuild::Stretched("Text", object);
    text.SetOffsetMin({kHintSize.y * 1.1f, 0.0f});
    // Negative because it is measured inwards from the right edge: 59.5 units here and 187 on the
    // left leave 693.5 of the 940 for the text.
    text.SetOffsetMax({-kHintSize.y * 0.35f, 0.0f});
    HudBuild::Paragraph(text, look.texts.*hint.text, kTextSize, look.colors.hintText);
    object.SetActive(false);
    return object;
}

}  // namespace

TutorialPanel& TutorialPanelBuilder::Build(GameObject& menuCanvas, const MenuLook& look) {
    GameObject& object = UiBuild::Stretched("TutorialPanel", menuCanvas).gameObject();
    auto* canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetScaleMode(Engine::UI::Canvas::ScaleMode::Expand);
    object.AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.0f);
    auto* panel = object.AddComponent<TutorialPanel>();
    panel->appearTime = look.tutorialPanel.appearTime;
    panel->disappearTime = look.tutorialPanel.disappearTime;
    // The initializer calls through this pointer without a check, so it has to be set before the
    // menu canvas is initialised.
    object.AddComponent<TutorialPanelInitializer>()->panel = panel;

    // The safe area sits on a child, so it can move the hints while the canvas object still covers
    // the screen.
    GameObject& frame = UiBuild::Stretched("SafeFrame", object).gameObject();
    frame.AddComponent<SafeArea>();
    for (const Hint& hint : kHints) panel->tutorialPanels.push_back(&HintObject(frame, hint, look));
    return *panel;
}
