#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Query.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/core/IAudioVolumes.h"
#include "framework/core/ICurrencyTable.h"
#include "framework/core/IMenuManager.h"
#include "framework/core/InputControl.h"
#include "framework/core/InputManager.h"
#include "framework/events/EventRunner.h"
#include "framework/prefs/SettingsManager.h"
#include "framework/services/AssetManager.h"
#include "framework/services/SDKManager.h"
#include "tests/framework/HubHarness.h"

namespace {

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;
using Log = std::vector<std::string>;

// Stands in a hub slot: notes when it is initialised and, once the bus
// exists, registers for LevelFinish and notes when that reaches it.
template <typename Base>
class Step : public Base {
public:
    // Has to be called before the hub wakes, since Initialize writes through this pointer without
    // testing it.
    void Note(Log& into, std::string as) {
        log = &into;
        name = std::move(as);
    }
    void Initialize() override {
        log->push_back(name);
        // The bus is null for managers initialised before it exists, and these only log. For the
        // others, false keeps the registration after the event has fired.
        if (auto* bus = MainManager::Instance()->EventManager())
            bus->Register(EventTypes::LevelFinish, EventHandler(this, &Step::LevelFinish), false);
    }
    void LevelFinish(EventArgs*) { log->push_back(name + " reacts"); }

private:
    Log* log = nullptr;
    std::string name;
};

// Supplies the functions the interface demands, so that the step can be created. Only the order of
// calls matters here, so the amount is fixed at 0.
struct CurrencyStep : Step<Zu::Managers::ICurrencyTable> {
    int CurrencyAmount(int) const override { return 0; }
};
struct AudioStep : Step<Zu::Managers::IAudioVolumes> {
    void SetSoundVolume(float, float) override {}
    void SetMusicVolume(float, float) override {}
};
// The menu must be a component to be found in the scene and an IMenuManager to be accepted. Step
// takes a single base, so the two are joined here.
struct MenuBase : Engine::Behaviour, Zu::Managers::IMenuManager {};

// Records the calls the input manager makes on its control.
struct RecordingControl : Zu::Managers::InputControl {
    void Initialize() override { log->push_back("Input control"); }
    // Logged separately from Initialize, so the log shows that the control is set up before it is
    // switched on.
    void SetInput(bool enabled) override { log->push_back(enabled ? "Input on" : "Input off"); }
    Log* log = nullptr;
};

class MainManagerTest : public TwirlTests::HubTest {
protected:
    // Authors every slot with a step; the menu sits in the scene for the
    // hub to find.
    void BootWithSteps() {
        // Created before the hub, because the hub looks for the menu while it initialises and has
        // no slot set for it here.
        auto* menu = Engine::GameObject::Create("Menu")->AddComponent<Step<MenuBase>>();
        menu->Note(log, "Menu");
        auto* control = Engine::GameObject::Create("Control")->AddComponent<RecordingControl>();
        control->log = &log;
        // Runs after the hub component is added but before it wakes, the last moment at which the
        // slots can be filled for start-up.
        Boot([&](MainManager& h) {
            data.Note(log, "Data");
            assets.Note(log, "Assets");
            currency.Note(log, "Currency");
            settings.Note(log, "Settings");
            pool.Note(log, "Pool");
            audio.Note(log, "Audio");
            game.Note(log, "Game");
            sceneLoadCheck.Note(log, "SceneLoadCheck");
            // The SDK and input managers are components on the hub's own object, whereas the other
            // slots point at members of the fixture.
            auto* sdk = h.gameObject().AddComponent<Step<Zu::Managers::SDKManager>>();
            sdk->Note(log, "SDK");
            auto* input = h.gameObject().AddComponent<Zu::Managers::InputManager>();
            input->controlSystem = control;
            h.dataManager = &data;
            h.assetManager = &assets;
            h.currencyManager = &currency;
            h.settingsManager = &settings;
            h.sdkManager = sdk;
            h.poolingManager = &pool;
            h.audioManager = &audio;
            h.gameManager = &game;
            h.inputManager = input;
            h.sceneLoadCheck = &sceneLoadCheck;
        });
    }

    Log log;
    // These slots need nothing beyond Initialize, so the plain interface is enough.
    Step<Zu::Managers::IInitializable> data, pool, game, sceneLoadCheck;
    Step<Zu::Managers::AssetManager> assets;
    Step<Zu::Managers::SettingsManager> settings;
    CurrencyStep currency;
    AudioStep audio;
};

TEST_F(MainManagerTest, InitialisesTheManagersInStartUpOrder) {
    BootWithSteps();
    // Data and assets come before the bus, so they cannot register on it.
    const Log startUp{"Data", "Assets", "Currency", "Settings", "Menu", "SDK",
                      "Pool", "Audio", "Game", "Input control", "Input on", "SceneLoadCheck"};
    // Comparing the whole log also catches a manager that is initialised twice.
    EXPECT_EQ(log, startUp);
}

TEST_F(MainManagerTest, ManagersReactToLevelFinishInStartUpOrderBeforeTheLevel) {
    BootWithSteps();
    // Drops the start-up names, so that only reactions to the event are compared.
    log.clear();
    TwirlTests::Listener level{log, "Level"};
    // Registered after start-up and therefore called last. The true makes it end after one event,
    // unlike the managers' registrations.
    Bus().Register(EventTypes::LevelFinish, level.handler(), true);

    Zu::Managers::Events::EventRunner::LevelFinish();
    const Log reactions{"Currency reacts", "Settings reacts", "Menu reacts", "SDK reacts", "Pool reacts",
                        "Audio reacts",    "Game reacts",     "SceneLoadCheck reacts", "Level"};
    EXPECT_EQ(log, reactions);

    log.clear();
    Zu::Managers::Events::EventRunner::LevelFinish();
    EXPECT_EQ(log.back(), "SceneLoadCheck reacts") << "the level's registration ended with the first";
}

TEST_F(MainManagerTest, HandsOutTheManagersAsTheirOwnTypes) {
    BootWithSteps();
    // The caller names the concrete type, and the hub returns the same object converted to it, or
    // null if the object is not of that type.
    EXPECT_EQ(hub->CurrencyManager<CurrencyStep>(), &currency);
    EXPECT_EQ(hub->AudioManager<AudioStep>(), &audio);
    EXPECT_EQ(hub->MenuManager<Step<MenuBase>>(), Engine::FindObjectOfType<Step<MenuBase>>());
    EXPECT_EQ(hub->AudioManager<CurrencyStep>(), nullptr) << "a wrong type is refused, not reinterpreted";
}

TEST_F(MainManagerTest, FindsOnlyAnActiveMenuManager) {
    // The menu exists in the scene, but its object is inactive before the hub searches, so the
    // lookup stays null.
    Engine::GameObject::Create("Hidden menu")->AddComponent<Step<MenuBase>>()->gameObject().SetActive(false);
    Boot();
    EXPECT_EQ(hub->MenuManager<Zu::Managers::IMenuManager>(), nullptr);
}

TEST_F(MainManagerTest, WakingSetsTheFrameRateAndLoadsTheLoaderScene) {
    bool built = false;
    // Registered before the hub wakes, because waking asks for this scene by name.
    world.scenes().RegisterScene("LevelLoaderScene", [&](Engine::Scene&) { built = true; });
    Boot();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(Engine::Time::vSyncCount(), 0);
    EXPECT_FALSE(built) << "the load completes on a later frame";
    world.Frame(1.0f / 60);
    EXPECT_TRUE(built);
    EXPECT_EQ(world.scenes().sceneCount(), 2u) << "added next to the manager scene";
}

TEST_F(MainManagerTest, ASecondInitializeReplacesTheBusWithAnEmptyOne) {
    Boot();
    Zu::Managers::Events::EventManager* first = hub->EventManager();
    Log heard;
    TwirlTests::Listener listener{heard, "old"};
    first->Register(EventTypes::PlayerMove, listener.handler(), false);
    // Calling this on a running hub builds a new bus, and the handler registered on the old one is
    // not carried over. Managers holding on to the old bus pointer would miss later events, so the
    // bus should be fetched from the hub again.
    hub->Initialize();
    EXPECT_NE(hub->EventManager(), first);
    EXPECT_EQ(Bus().HandlerCount(EventTypes::PlayerMove), 0u);
    // The single handler comes from initialisation itself, since no slots are filled in this test.
    EXPECT_EQ(Bus().HandlerCount(EventTypes::LevelFinish), 1u) << "only the sweep";
}

TEST_F(MainManagerTest, UnloadSceneWaitsOneSecondOfGameTime) {
    world.scenes().RegisterScene("Level1", [](Engine::Scene&) {});
    Boot();
    // The load finishes during the next frame, so the scene can only be looked up after it.
    world.scenes().LoadSceneAsync("Level1", Engine::LoadSceneMode::Additive);
    world.Frame(1.0f / 60);
    ASSERT_NE(world.scenes().GetSceneByName("Level1"), nullptr);

    hub->UnloadScene("Level1");
    // Set after the request, so the wait follows the time scale as it runs and not the scale at
    // the moment of the call.
    Engine::Time::SetTimeScale(0.5f);
    world.RunFor(1.5);  // 0.75 s of game time
    EXPECT_NE(world.scenes().GetSceneByName("Level1"), nullptr);
    // Adds 0.6 * 0.5 = 0.3 s of game time, 1.05 s in all, which is past the one second.
    world.RunFor(0.6);
    EXPECT_EQ(world.scenes().GetSceneByName("Level1"), nullptr);
}

TEST_F(MainManagerTest, InstanceWithoutAHubCreatesABareOneThatStillStarts) {
    // No hub was booted, so this first access creates the object and initialises it before
    // returning. The second access further down must find the same one.
    MainManager* bare = MainManager::Instance();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->gameObject().name(), "Zu.Managers.MainManager (Singleton)");
    ASSERT_NE(bare->EventManager(), nullptr) << "empty slots are skipped, the bus still comes up";
    EXPECT_EQ(MainManager::Instance(), bare);
}

TEST_F(MainManagerTest, AfterTheHubIsDestroyedTheNextAccessCreatesABareOne) {
    Boot();
    ASSERT_EQ(MainManager::Instance(), hub);
    Engine::Destroy(&hub->gameObject());
    // Gives the destruction a frame to complete before the hub is asked for again.
    world.Frame(1.0f / 60);
    MainManager* next = MainManager::Instance();
    ASSERT_NE(next, nullptr);
    // Recognised by name, not by address: the old pointer is stale, and a new object could be
    // given the same address.
    EXPECT_EQ(next->gameObject().name(), "Zu.Managers.MainManager (Singleton)");
    EXPECT_EQ(next->settingsManager, nullptr);
}

}  // namespace
