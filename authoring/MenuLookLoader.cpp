#include "authoring/MenuLookLoader.h"

#include <fmt/format.h>

#include "authoring/HudLookLoader.h"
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
    const std::string expected = fmt::format("expected seconds from 0 to {}", MenuLookLoader::kLongestFade);
    const ContentNode value = parent.Member(name, expected);
    const float seconds = value.AsFloat();
    if (!(seconds >= 0.0f && seconds <= MenuLookLoader::kLongestFade)) value.Fail(expected);
    return seconds;
}

MenuLook::Texts TextsOf(const ContentNode& node) {
    node.ExpectOnlyMembers(
        {"failTitle", "winTitle", "rewardCaption", "restartButton", "nextButton", "loadingTitle", "loadingHint"});
    MenuLook::Texts texts;
    texts.failTitle = node.String("failTitle");
    texts.winTitle = node.String("winTitle");
    texts.rewardCaption = node.String("rewardCaption");
    texts.restartButton = node.String("restartButton");
    texts.nextButton = node.String("nextButton");
    texts.loadingTitle = node.String("loadingTitle");
    texts.loadingHint = node.String("loadingHint");
    return texts;
}

MenuLook::Colors ColorsOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"backdrop", "card", "cardShadow", "failAccent", "winAccent", "titleText", "bodyText",
                            "captionText", "restartButton", "nextButton", "buttonText", "counterBack",
                            "counterText", "coinFace", "coinRim", "settingsButton", "settingsIcon", "loadingTitle",
                            "progressTrack", "progressFill"});
    MenuLook::Colors c;
    c.backdrop = ColorOf(node, "backdrop");
    c.card = ColorOf(node, "card");
    c.cardShadow = ColorOf(node, "cardShadow");
    c.failAccent = ColorOf(node, "failAccent");
    c.winAccent = ColorOf(node, "winAccent");
    c.titleText = ColorOf(node, "titleText");
    c.bodyText = ColorOf(node, "bodyText");
    c.captionText = ColorOf(node, "captionText");
    c.restartButton = ColorOf(node, "restartButton");
    c.nextButton = ColorOf(node, "nextButton");
    c.buttonText = ColorOf(node, "buttonText");
    c.counterBack = ColorOf(node, "counterBack");
    c.counterText = ColorOf(node, "counterText");
    c.coinFace = ColorOf(node, "coinFace");
    c.coinRim = ColorOf(node, "coinRim");
    c.settingsButton = ColorOf(node, "settingsButton");
    c.settingsIcon = ColorOf(node, "settingsIcon");
    c.loadingTitle = ColorOf(node, "loadingTitle");
    c.progressTrack = ColorOf(node, "progressTrack");
    c.progressFill = ColorOf(node, "progressFill");
    return c;
}

MenuLook::Fade FadeOf(const ContentNode& fades, const char* panel) {
    const ContentNode node = fades.Object(panel);
    node.ExpectOnlyMembers({"appearTime", "disappearTime"});
    return {SecondsOf(node, "appearTime"), SecondsOf(node, "disappearTime")};
}

std::vector<MenuLook::Gradient> BackgroundsOf(const ContentNode& list) {
    if (list.Size() == 0) list.Fail("expected at least one background");
    std::vector<MenuLook::Gradient> backgrounds;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode entry = list.At(i).AsObject();
        entry.ExpectOnlyMembers({"top", "bottom"});
        backgrounds.push_back({ColorOf(entry, "top"), ColorOf(entry, "bottom")});
    }
    return backgrounds;
}

}  // namespace

MenuLook MenuLookLoader::Load() {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(kLookPath);
    MenuLook look = Read(file.Root());
    look.hud = HudLookLoader::Load();
    return look;
}

MenuLook MenuLookLoader::Read(const ContentNode& root) {
    root.ExpectOnlyMembers({"texts", "colors", "fades", "loadingBackgrounds"});
    MenuLook look;
    look.texts = TextsOf(root.Object("texts"));
    look.colors = ColorsOf(root.Object("colors"));
    const ContentNode fades = root.Object("fades");
    fades.ExpectOnlyMembers({"gamePanel", "failPanel", "winPanel", "loadingPanel"});
    look.gamePanel = FadeOf(fades, "gamePanel");
    look.failPanel = FadeOf(fades, "failPanel");
    look.winPanel = FadeOf(fades, "winPanel");
    look.loadingPanel = FadeOf(fades, "loadingPanel");
    look.loadingBackgrounds = BackgroundsOf(root.Array("loadingBackgrounds"));
    return look;
}
