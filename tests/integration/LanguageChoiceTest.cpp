#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Text.h"
#include "tests/support/GameRig.h"

namespace TwirlTests {
namespace {

// The game on its first start, or on a later one with `storedLanguage`,
// on a system that asks for `system`, in the main menu.
class LanguageChoiceTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> system, std::optional<std::string> storedLanguage = std::nullopt) {
        game.emplace();
        game->content().settingsManager.systemLanguages = std::move(system);
        if (storedLanguage) Store().SetString("Language", *storedLanguage);
        ASSERT_TRUE(game->RunUntilEvent("LevelLoaded"));
        game->RunFor(1.2);
    }
    Engine::PlayerStore& Store() { return game->harness().store(); }
    std::string Shown(const std::string& name) {
        Engine::GameObject* object = Engine::FindGameObject(name);
        EXPECT_NE(object, nullptr) << name;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    std::string Language() { return game->harness().world().messages().language(); }

    std::optional<GameRig> game;
};

TEST_F(LanguageChoiceTest, AFreshStoreFollowsTheSystemAndStoresNothing) {
    struct Case {
        std::vector<std::string> system;
        const char* language;
        const char* levelButton;
    };
    const Case cases[] = {
        {{"tr-TR", "en-US"}, "tr", "1. SEVİYE"},
        {{"de-AT"}, "de", "1. LEVEL"},
        {{"fr-FR", "ru"}, "ru", "УРОВЕНЬ 1"},  // the first language that has texts
        {{"RU_ru"}, "ru", "УРОВЕНЬ 1"},
        {{"fr-FR", "ja"}, "en", "1.LEVEL"},
        {{}, "en", "1.LEVEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Start(c.system);
        EXPECT_EQ(Language(), c.language);
        EXPECT_EQ(Shown("LevelButton"), c.levelButton);
        EXPECT_FALSE(Store().HasKey("Language"));
    }
}

TEST_F(LanguageChoiceTest, ThePlayersChoiceIsStoredAndWinsOverTheSystem) {
    Start({"de-DE"});
    ASSERT_TRUE(game->PlayFromMainMenu());
    ASSERT_TRUE(game->RunUntilEvent("LevelStart", 1, 10.0));
    game->RunFor(3.5);  // past the goal card
    ASSERT_TRUE(game->Click("SettingsButton"));
    game->RunFor(0.5);
    EXPECT_EQ(Shown("LanguageButton"), "Deutsch");
    EXPECT_EQ(Shown("Ribbon"), "EINSTELLUNGEN");
    // German is followed by Turkish in the tables' order.
    ASSERT_TRUE(game->Click("LanguageButton"));
    game->RunFor(0.5);
    EXPECT_EQ(Store().GetString("Language"), "tr");
    EXPECT_EQ(Shown("LanguageButton"), "Türkçe");
    EXPECT_EQ(Shown("Ribbon"), "AYARLAR");
    // Texts that are not on screen follow as well.
    EXPECT_EQ(game->harness().world().messages().Get("fail.title"), "HAMLEN KALMADI");

    // The next start keeps the choice, whatever the system says.
    const std::string stored = Store().GetString("Language");
    Start({"de-DE"}, stored);
    EXPECT_EQ(Language(), "tr");
    EXPECT_EQ(Shown("LevelButton"), "1. SEVİYE");
}

TEST_F(LanguageChoiceTest, AStoredLanguageWithoutTextsFallsBackOnTheSystem) {
    Start({"ru-RU"}, "xx");
    EXPECT_EQ(Language(), "ru");
    EXPECT_EQ(Store().GetString("Language"), "xx");  // left as it was
}

}  // namespace
}  // namespace TwirlTests
