#include "authoring/HudLookLoader.h"

#include <fmt/format.h>

#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"

using Zu::Data::ContentNode;

namespace {

glm::vec4 ColorOf(const ContentNode& parent, const char* name) {
    const char* expected = "expected an RGBA colour: four numbers from 0 to 1";
    const ContentNode value = parent.Member(name, expected);
    if (value.Size() != 4) value.Fail(expected);
    glm::vec4 color;
    for (int i = 0; i < 4; ++i) {
        const ContentNode channel = value.At(static_cast<std::size_t>(i));
        color[i] = channel.AsFloat();
        if (!(color[i] >= 0.0f && color[i] <= 1.0f)) channel.Fail(expected);
    }
    return color;
}

float SecondsOf(const ContentNode& parent, const char* name) {
    const std::string expected = fmt::format("expected seconds from 0 to {}", HudLookLoader::kLongestFade);
    const ContentNode value = parent.Member(name, expected);
    const float seconds = value.AsFloat();
    if (!(seconds >= 0.0f && seconds <= HudLookLoader::kLongestFade)) value.Fail(expected);
    return seconds;
}

HudLook::Texts TextsOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"movesCaption", "goalTitle", "goalHint", "winInfo", "settingsTitle", "soundLabel",
                            "musicLabel", "vibrationLabel", "restartButton", "privacyButton", "ratingButton",
                            "playButton"});
    HudLook::Texts t;
    t.movesCaption = node.String("movesCaption");
    t.goalTitle = node.String("goalTitle");
    t.goalHint = node.String("goalHint");
    t.winInfo = node.String("winInfo");
    t.settingsTitle = node.String("settingsTitle");
    t.soundLabel = node.String("soundLabel");
    t.musicLabel = node.String("musicLabel");
    t.vibrationLabel = node.String("vibrationLabel");
    t.restartButton = node.String("restartButton");
    t.privacyButton = node.String("privacyButton");
    t.ratingButton = node.String("ratingButton");
    t.playButton = node.String("playButton");
    return t;
}

HudLook::Colors ColorsOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"movesBadge", "taskSphere", "completedMark", "bottomTray", "goalRibbon", "infoBack",
                            "winRibbon", "confetti", "settingsRibbon", "rowBack", "rowIcon", "switchTrack", "knobOn",
                            "knobOff", "closeButton", "levelButton", "playButton"});
    HudLook::Colors c;
    c.movesBadge = ColorOf(node, "movesBadge");
    c.taskSphere = ColorOf(node, "taskSphere");
    c.completedMark = ColorOf(node, "completedMark");
    c.bottomTray = ColorOf(node, "bottomTray");
    c.goalRibbon = ColorOf(node, "goalRibbon");
    c.infoBack = ColorOf(node, "infoBack");
    c.winRibbon = ColorOf(node, "winRibbon");
    c.confetti = ColorOf(node, "confetti");
    c.settingsRibbon = ColorOf(node, "settingsRibbon");
    c.rowBack = ColorOf(node, "rowBack");
    c.rowIcon = ColorOf(node, "rowIcon");
    c.switchTrack = ColorOf(node, "switchTrack");
    c.knobOn = ColorOf(node, "knobOn");
    c.knobOff = ColorOf(node, "knobOff");
    c.closeButton = ColorOf(node, "closeButton");
    c.levelButton = ColorOf(node, "levelButton");
    c.playButton = ColorOf(node, "playButton");
    return c;
}

HudLook::Fade FadeOf(const ContentNode& fades, const char* panel) {
    const ContentNode node = fades.Object(panel);
    node.ExpectOnlyMembers({"appearTime", "disappearTime"});
    return {SecondsOf(node, "appearTime"), SecondsOf(node, "disappearTime")};
}

}  // namespace

HudLook HudLookLoader::Load() {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(kLookPath);
    return Read(file.Root());
}

HudLook HudLookLoader::Read(const ContentNode& root) {
    root.ExpectOnlyMembers({"texts", "colors", "fades", "taskEntries"});
    HudLook look;
    look.texts = TextsOf(root.Object("texts"));
    look.colors = ColorsOf(root.Object("colors"));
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
