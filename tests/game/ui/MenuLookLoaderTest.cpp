/*
 * Checks that the shipped menu look loads with known values, and that a look with one wrong value
 * is refused with the path of that value. Each bad case changes one place in a fresh copy of the
 * shipped file, so the error can be traced to that change.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "authoring/MenuLookLoader.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace TwirlTests {
namespace {

TEST(MenuLookLoader, ReadsTheShippedLook) {
    const MenuLook look = MenuLookLoader::Load();
    EXPECT_EQ(look.colors.backdrop, glm::vec4(0.05f, 0.03f, 0.12f, 0.72f));
    EXPECT_FLOAT_EQ(look.loadingPanel.disappearTime, 0.35f);
    EXPECT_EQ(look.loadingBackgrounds.size(), 3u);
}

// Reads and parses the file anew on each call, so a case can edit its copy freely. If the file
// cannot be opened, the text stays empty and parse throws.
nlohmann::json ShippedMenuLook() {
    std::ifstream file(Zu::Data::AssetsFolder::Path() / MenuLookLoader::kLookPath);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

TEST(MenuLookLoader, NamesTheValueThatIsWrong) {
    struct Case {
        const char* change;  // JSON pointer of the value replaced (or removed, for null)
        nlohmann::json value;
        const char* failsAt;
    };
    // A bad component is reported by itself, as with 1.5 at /colors/card/2, but a colour with
    // three numbers is reported as a whole.
    const Case cases[] = {
        {"/colors/card/2", 1.5, "/colors/card/2"},
        {"/colors/card", nlohmann::json::array({1, 1, 1}), "/colors/card"},
        // The texts live in the message tables now; a look that still has them is told so.
        {"/texts", {{"winTitle", "WIN"}}, "/texts"},
        {"/fades/failPanel/appearTime", -0.1, "/fades/failPanel/appearTime"},
        {"/fades/winPanel/disappearTime", 60, "/fades/winPanel/disappearTime"},
        {"/loadingBackgrounds", nlohmann::json::array(), "/loadingBackgrounds"},
        {"/colors/hintBack/3", -1, "/colors/hintBack/3"},
        {"/fades/tutorialPanel", nullptr, "/fades/tutorialPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        nlohmann::json json = ShippedMenuLook();
        const nlohmann::json::json_pointer at(c.change);
        // A null value erases the key through its parent: /fades/tutorialPanel removes
        // tutorialPanel from /fades. Otherwise the assignment replaces the value or, as with
        // /texts, adds the key.
        if (c.value.is_null())
            json[at.parent_pointer()].erase(at.back());
        else
            json[at] = c.value;
        const Zu::Data::ContentFile file = Zu::Data::ContentFile::Parse(json.dump(), "menu_look.json");
        try {
            MenuLookLoader::Read(file.Root());
            ADD_FAILURE() << "accepted";
        } catch (const Zu::Data::ContentError& e) {
            EXPECT_EQ(e.Pointer(), c.failsAt) << e.what();
        }
    }
}

}  // namespace
}  // namespace TwirlTests
