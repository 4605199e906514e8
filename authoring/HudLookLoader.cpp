/*
 * Turns the look file into a HudLook value, checking the member names of an object before its
 * values are taken. Load opens the file and hands the root to Read, which fills the result section
 * by section through small helpers that each return a finished part. No state is kept between
 * calls, and a failed check leaves by exception, so a caller gets a whole look or none.
 */
#include "authoring/HudLookLoader.h"

#include <string>

#include <fmt/format.h>

#include "authoring/ContentValues.h"
#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"

using Zu::Data::ContentNode;

namespace {

HudLook::Colors ColorsOf(const ContentNode& node) {
    // This list and the reads below must change together: a colour that is read but not listed
    // here could never be given in the file.
    node.ExpectOnlyMembers({"movesBadge", "taskSphere", "completedMark", "bottomTray", "goalRibbon", "infoBack",
                            "winRibbon", "confetti", "settingsRibbon", "rowBack", "rowIcon", "switchTrack", "knobOn",
                            "knobOff", "closeButton", "levelButton", "playButton"});
    HudLook::Colors c;
    c.movesBadge = ContentValues::Color(node, "movesBadge");
    c.taskSphere = ContentValues::Color(node, "taskSphere");
    c.completedMark = ContentValues::Color(node, "completedMark");
    c.bottomTray = ContentValues::Color(node, "bottomTray");
    c.goalRibbon = ContentValues::Color(node, "goalRibbon");
    c.infoBack = ContentValues::Color(node, "infoBack");
    c.winRibbon = ContentValues::Color(node, "winRibbon");
    c.confetti = ContentValues::Color(node, "confetti");
    c.settingsRibbon = ContentValues::Color(node, "settingsRibbon");
    c.rowBack = ContentValues::Color(node, "rowBack");
    c.rowIcon = ContentValues::Color(node, "rowIcon");
    c.switchTrack = ContentValues::Color(node, "switchTrack");
    c.knobOn = ContentValues::Color(node, "knobOn");
    c.knobOff = ContentValues::Color(node, "knobOff");
    c.closeButton = ContentValues::Color(node, "closeButton");
    c.levelButton = ContentValues::Color(node, "levelButton");
    c.playButton = ContentValues::Color(node, "playButton");
    return c;
}

HudLook::Fade FadeOf(const ContentNode& fades, const char* panel) {
    const ContentNode node = fades.Object(panel);
    // The result is filled by position, in the order HudLook::Fade declares its fields; both are
    // floats, so a swap would still compile.
    node.ExpectOnlyMembers({"appearTime", "disappearTime"});
    return {ContentValues::Seconds(node, "appearTime", HudLookLoader::kLongestFade),
            ContentValues::Seconds(node, "disappearTime", HudLookLoader::kLongestFade)};
}

// Builds the expected text first, because a missing member, a wrong count and a number out of
// range all report it.
glm::vec2 PairOf(const ContentNode& parent, const char* member, float min, float max) {
    const std::string expected = fmt::format("expected two numbers from {} to {}", min, max);
    const ContentNode pair = parent.Member(member, expected).AsArray();
    if (pair.Size() != 2) pair.Fail(expected);
    const auto number = [&](std::size_t i) {
        const float value = pair.At(i).AsFloat();
        // Written as a negated range test so that a NaN, which fails both comparisons, is refused
        // too. The failure is raised on the element, so the error points at the number and not at
        // the pair.
        if (!(value >= min && value <= max)) pair.At(i).Fail(expected);
        return value;
    };
    return {number(0), number(1)};
}

HudLook::Placement PlacementOf(const ContentNode& placements, const char* panel) {
    const ContentNode node = placements.Object(panel);
    node.ExpectOnlyMembers({"anchor", "position"});
    return {PairOf(node, "anchor", 0.0f, 1.0f),
            PairOf(node, "position", -HudLookLoader::kFarthestOffset, HudLookLoader::kFarthestOffset)};
}

HudLook::Placements PlacementsOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"infoText", "winGameInfoPanel"});
    // Filled by position, in the order Placements declares its fields; both have the same type, so
    // a swap would go unnoticed.
    return {PlacementOf(node, "infoText"), PlacementOf(node, "winGameInfoPanel")};
}

}  // namespace

HudLook HudLookLoader::Load() {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(kLookPath);
    return Read(file.Root());
}

HudLook HudLookLoader::Read(const ContentNode& root) {
    root.ExpectOnlyMembers({"colors", "placements", "fades", "taskEntries"});
    // Starts from the defaults in HudLook. The texts are not read here, so the message keys keep
    // those defaults.
    HudLook look;
    look.colors = ColorsOf(root.Object("colors"));
    look.placements = PlacementsOf(root.Object("placements"));
    const ContentNode fades = root.Object("fades");
    fades.ExpectOnlyMembers({"upInfoPanel", "downInfoPanel", "firstGoalInfo", "infoText", "winGameInfoPanel",
                             "settingsPanel", "levelInfoPanel"});
    look.upInfoPanel = FadeOf(fades, "upInfoPanel");
    look.downInfoPanel = FadeOf(fades, "downInfoPanel");
    look.firstGoalInfo = FadeOf(fades, "firstGoalInfo");
    look.infoText = FadeOf(fades, "infoText");
    look.winGameInfoPanel = FadeOf(fades, "winGameInfoPanel");
    look.settingsPanel = FadeOf(fades, "settingsPanel");
    look.levelInfoPanel = FadeOf(fades, "levelInfoPanel");
    look.taskEntries = root.Int("taskEntries", 1, kMostTaskEntries);
    return look;
}
