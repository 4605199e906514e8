/*
 * Tests the main menu's level button and card, and the hint panel, each built in the world of a
 * booted MenuRig. The fixtures first set what the panel will read, then boot the rig, build the
 * objects between BeginConstruction and EndConstruction, and only then run the set-up. The tests
 * drive the result with taps, direct calls or events and let harness time pass before they look at
 * fades and scale.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/MainMenuPanelBuilder.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/LevelInitializableCheck.h"
#include "tests/game/ui/MenuRig.h"
#include "tests/support/EventRecorder.h"
#include "ui/panels/PlayMenuLevelInfoPanel.h"
#include "ui/panels/PlayMenuPanel.h"
#include "ui/panels/TutorialPanel.h"

namespace TwirlTests {
namespace {

using Zu::Managers::ControllerType;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Menu::PlayMenuLevelInfoPanel;
using Zu::Managers::Menu::PlayMenuPanel;
using Zu::Managers::Menu::TutorialPanel;

// Inside the card's punch, away from the moments its swing passes rest.
constexpr double kMenuMidPunch = 0.07;

// The main menu scene's level button and card next to the menu canvas, set
// up by the scene's initialisation pass as the game does it.
class MainMenu {
public:
    explicit MainMenu(int storedLevel) {
        rig.harness.store().SetInt("Level", storedLevel);
        rig.Boot();
        rig.harness.RunFor(1.0);  // the loading screen fills and fades out
        Engine::World& world = rig.harness.world();
        world.BeginConstruction();
        root = Engine::GameObject::Create("MainMenu");
        auto* check = root->AddComponent<Zu::Managers::LevelInitializableCheck>();
        Engine::GameObject* canvas = Engine::GameObject::Create("MainMenuCanvas", &root->transform());
        canvas->AddComponent<Engine::UI::Canvas>();
        panel = &MainMenuPanelBuilder::Build(*canvas, rig.look);
        world.EndConstruction();
        check->LevelInitialized();
    }

    MenuRig rig;
    Engine::GameObject* root = nullptr;
    PlayMenuPanel* panel = nullptr;
};

// The stored level counts from zero and the texts from one: a stored 4 gives "5.LEVEL" on the
// button and "LEVEL 5" on the card.
TEST(MainMenuPanel, NamesTheStoredLevelOnTheButtonAndTheCardAndPlays) {
    for (const int stored : {0, 4}) {
        SCOPED_TRACE(stored);
        MainMenu menu(stored);
        EventRecorder recorder(menu.rig.Bus(), {EventTypes::PlayButtonClick});
        PlayMenuLevelInfoPanel& card = *menu.panel->PlayMenuLevelInfoPanel;
        const std::string number = std::to_string(stored + 1);
        EXPECT_EQ(menu.panel->LevelButtonText->text(), number + ".LEVEL");
        EXPECT_EQ(MenuRig::AlphaOf(card), 0.0f);
        EXPECT_FALSE(card.canvasGroup->blocksRaycasts()) << "the waiting card lets taps through";

        menu.rig.Tap(*menu.root, "LevelButton");
        EXPECT_EQ(card.LevelText->text(), "LEVEL " + number);
        menu.rig.harness.RunFor(kMenuMidPunch);
        EXPECT_NE(card.transform().localScale(), glm::vec3(1.0f)) << "the card bounces in";
        // The punch and fade lengths are added, which outlasts both whether they run together or
        // one after the other.
        menu.rig.harness.RunFor(PlayMenuLevelInfoPanel::kPunchDuration + card.appearTime);
        EXPECT_TRUE(MenuRig::Shown(card));
        EXPECT_EQ(card.transform().localScale(), glm::vec3(1.0f));

        menu.rig.Tap(*menu.root, "PlayButton");
        EXPECT_EQ(recorder.Count(EventTypes::PlayButtonClick), 1);
    }
}

// Interrupts the card 0.1 seconds after Appear. The scale must end at exactly one although the
// object is inactive by then, so that neither punch leaves a remainder in the transform.
TEST(MainMenuPanel, TheCardBouncesOutAsItFades) {
    MainMenu menu(0);
    PlayMenuLevelInfoPanel& card = *menu.panel->PlayMenuLevelInfoPanel;
    card.Appear(nullptr);
    menu.rig.harness.RunFor(0.1);
    card.Disappear();  // completes the bounce in, then bounces out
    menu.rig.harness.RunFor(kMenuMidPunch);
    EXPECT_NE(card.transform().localScale(), glm::vec3(1.0f));
    menu.rig.harness.RunFor(PlayMenuLevelInfoPanel::kPunchDuration + card.disappearTime);
    EXPECT_FALSE(card.gameObject().activeSelf());
    EXPECT_EQ(card.transform().localScale(), glm::vec3(1.0f));
}

// A hint panel with one hint per touch control, under the menu rig's hub.
struct HintPanel {
    explicit HintPanel(ControllerType type) {
        // The rig hands the hub a pointer to editor, so the type set here is in place when
        // Initialize runs below.
        rig.editor.controllerType = type;
        rig.Boot();
        Engine::World& world = rig.harness.world();
        world.BeginConstruction();
        Engine::GameObject* object = Engine::GameObject::Create("TutorialPanel");
        // Starts invisible, so an alpha of one later has to come from the panel's own fade.
        object->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.0f);
        panel = object->AddComponent<TutorialPanel>();
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject* hint = Engine::GameObject::Create("Hint" + std::to_string(i), &object->transform());
            // The hints start switched off and their place in the list is their id, so an active
            // hint afterwards is one the panel chose.
            hint->SetActive(false);
            panel->tutorialPanels.push_back(hint);
        }
        world.EndConstruction();
        panel->Initialize();
    }
    std::vector<bool> HintsShown() const {
        std::vector<bool> shown;
        for (const Engine::GameObject* hint : panel->tutorialPanels) shown.push_back(hint->activeSelf());
        return shown;
    }

    MenuRig rig;
    TutorialPanel* panel = nullptr;
};

TEST(TutorialPanel, ShowsTheHintOfTheConfiguredControlAndFadesIn) {
    struct Case {
        ControllerType type;
        int id;
        std::vector<bool> shown;
    };
    // The id is an index into the five hints: Swipe gives 2 and lights the third one, while None
    // gives -1 and lights none.
    const Case cases[] = {
        {ControllerType::None, -1, {false, false, false, false, false}},
        {ControllerType::Tap, 0, {true, false, false, false, false}},
        {ControllerType::Swipe, 2, {false, false, true, false, false}},
        {ControllerType::HorizontalSwerve, 4, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HintPanel hints(c.type);
        EXPECT_EQ(hints.panel->tutorialId, c.id);
        EXPECT_EQ(hints.HintsShown(), c.shown);
        // The extra 0.05 seconds carry the run past the end of the fade, since Shown asks for an
        // alpha of exactly one.
        hints.rig.harness.RunFor(hints.panel->appearTime + 0.05);
        EXPECT_TRUE(MenuRig::Shown(*hints.panel));
    }
}

// The checks follow each event with no frame in between, so the panel has to switch its object
// inside the event call, not at the end of a fade. A new HintPanel per round keeps one ending from
// affecting the other.
TEST(TutorialPanel, HidesWhileALevelRunsAndReturnsWhenItEnds) {
    for (const EventTypes end : {EventTypes::LevelFinish, EventTypes::LevelRestart}) {
        SCOPED_TRACE(static_cast<int>(end));
        HintPanel hints(ControllerType::Tap);
        hints.rig.Raise(EventTypes::LevelStart);
        EXPECT_FALSE(hints.panel->gameObject().activeSelf());
        hints.rig.Raise(end);
        EXPECT_TRUE(hints.panel->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace TwirlTests
