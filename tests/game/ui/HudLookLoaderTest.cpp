/*
 * Tests how the HUD look is read, using the shipped file as a valid starting point. Each case
 * changes that JSON in memory and sends it through the same reader. What comes back is either the
 * placement values or an error, whose JSON pointer must name the place that is wrong.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "authoring/HudLookLoader.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace TwirlTests {
namespace {

nlohmann::json ShippedHudLook() {
    std::ifstream file(Zu::Data::AssetsFolder::Path() / HudLookLoader::kLookPath);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Turns the edited JSON back into text first, so the reader gets it through ContentFile's own
// parser.
HudLook Read(const nlohmann::json& json) {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Parse(json.dump(), "hud_look.json");
    return HudLookLoader::Read(file.Root());
}

TEST(HudLookLoader, ReadsWhereTheShippedLookPlacesTheMessages) {
    nlohmann::json json = ShippedHudLook();
    json["placements"]["winGameInfoPanel"] = {{"anchor", {0.25, 1.0}}, {"position", {-40, -300.5}}};
    const HudLook look = Read(json);
    EXPECT_EQ(look.placements.winGameInfoPanel.anchor, glm::vec2(0.25f, 1.0f));
    EXPECT_EQ(look.placements.winGameInfoPanel.position, glm::vec2(-40.0f, -300.5f));
}

TEST(HudLookLoader, NamesThePlacementValueThatIsWrong) {
    struct Case {
        const char* change;  // JSON pointer of the value replaced (or removed, for null)
        nlohmann::json value;
        const char* failsAt;
    };
    // The pointer names the innermost thing at fault: a single number out of range is named by its
    // index, but an array with one element too few by the array itself. A missing placement and an
    // unknown one, such as goalCard, are named by their key.
    const Case cases[] = {
        {"/placements/infoText/anchor/1", 1.5, "/placements/infoText/anchor/1"},
        {"/placements/infoText/anchor", nlohmann::json::array({0.5}), "/placements/infoText/anchor"},
        {"/placements/winGameInfoPanel/position/0", 5000, "/placements/winGameInfoPanel/position/0"},
        {"/placements/winGameInfoPanel/position", "top", "/placements/winGameInfoPanel/position"},
        {"/placements/winGameInfoPanel", nullptr, "/placements/winGameInfoPanel"},
        {"/placements/goalCard", nlohmann::json::object(), "/placements/goalCard"},
        {"/placements", nullptr, "/placements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        nlohmann::json json = ShippedHudLook();
        const nlohmann::json::json_pointer at(c.change);
        // A null stands for removal. For "/placements/winGameInfoPanel" the parent is
        // "/placements" and the key erased is "winGameInfoPanel"; for "/placements" the parent is
        // the root.
        if (c.value.is_null())
            json[at.parent_pointer()].erase(at.back());
        else
            json[at] = c.value;
        // Reaching the line after Read means the bad value was taken. An exception of another type
        // is not caught here and fails the test as well.
        try {
            Read(json);
            ADD_FAILURE() << "accepted";
        } catch (const Zu::Data::ContentError& e) {
            EXPECT_EQ(e.Pointer(), c.failsAt) << e.what();
        }
    }
}

}  // namespace
}  // namespace TwirlTests
