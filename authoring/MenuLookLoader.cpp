/*
 * Turns the menu look's JSON into a MenuLook, refusing members it does not know instead of
 * skipping them. Read works on an already parsed root and fills the colours, the panel fades and
 * the loading backgrounds; Load opens the file, calls Read, then adds the HUD and progress looks
 * from their own loaders. The text keys are not read here and keep the defaults of MenuLook.
 * Nothing here catches an error, so one in any of these files ends the whole load and the caller
 * gets no half-filled look.
 */
#include "authoring/MenuLookLoader.h"

#include "authoring/HudLookLoader.h"
#include "authoring/ProgressLookLoader.h"
#include "authoring/ContentValues.h"
#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"

using Zu::Data::ContentNode;

namespace {

// A new colour needs three edits: the field in MenuLook::Colors, its name in this list and its
// read below. Without the name, a file that gives the colour is refused; without the read, the
// file's value is accepted but the default stays in use.
MenuLook::Colors ColorsOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"backdrop", "card", "cardShadow", "failAccent", "winAccent", "titleText", "bodyText",
                            "captionText", "restartButton", "nextButton", "buttonText", "goldText", "counterBack",
                            "counterText", "coinFace", "coinRim", "settingsButton", "settingsIcon", "loadingTitle",
                            "progressTrack", "progressFill", "hintBack", "hintText", "hintHand"});
    MenuLook::Colors c;
    c.backdrop = ContentValues::Color(node, "backdrop");
    c.card = ContentValues::Color(node, "card");
    c.cardShadow = ContentValues::Color(node, "cardShadow");
    c.failAccent = ContentValues::Color(node, "failAccent");
    c.winAccent = ContentValues::Color(node, "winAccent");
    c.titleText = ContentValues::Color(node, "titleText");
    c.bodyText = ContentValues::Color(node, "bodyText");
    c.captionText = ContentValues::Color(node, "captionText");
    c.restartButton = ContentValues::Color(node, "restartButton");
    c.nextButton = ContentValues::Color(node, "nextButton");
    c.buttonText = ContentValues::Color(node, "buttonText");
    c.goldText = ContentValues::Color(node, "goldText");
    c.counterBack = ContentValues::Color(node, "counterBack");
    c.counterText = ContentValues::Color(node, "counterText");
    c.coinFace = ContentValues::Color(node, "coinFace");
    c.coinRim = ContentValues::Color(node, "coinRim");
    c.settingsButton = ContentValues::Color(node, "settingsButton");
    c.settingsIcon = ContentValues::Color(node, "settingsIcon");
    c.loadingTitle = ContentValues::Color(node, "loadingTitle");
    c.progressTrack = ContentValues::Color(node, "progressTrack");
    c.progressFill = ContentValues::Color(node, "progressFill");
    c.hintBack = ContentValues::Color(node, "hintBack");
    c.hintText = ContentValues::Color(node, "hintText");
    c.hintHand = ContentValues::Color(node, "hintHand");
    return c;
}

MenuLook::Fade FadeOf(const ContentNode& fades, const char* panel) {
    const ContentNode node = fades.Object(panel);
    node.ExpectOnlyMembers({"appearTime", "disappearTime"});
    // Filled by position, so the order must stay that of Fade's fields: swapped, both times would
    // still pass the range check and end up on the wrong fade.
    return {ContentValues::Seconds(node, "appearTime", MenuLookLoader::kLongestFade),
            ContentValues::Seconds(node, "disappearTime", MenuLookLoader::kLongestFade)};
}

std::vector<MenuLook::Gradient> BackgroundsOf(const ContentNode& list) {
    // Checked before the loop, which would accept an empty list and leave the loading screen
    // nothing to pick from.
    if (list.Size() == 0) list.Fail("expected at least one background");
    std::vector<MenuLook::Gradient> backgrounds;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode entry = list.At(i).AsObject();
        entry.ExpectOnlyMembers({"top", "bottom"});
        backgrounds.push_back({ContentValues::Color(entry, "top"), ContentValues::Color(entry, "bottom")});
    }
    return backgrounds;
}

}  // namespace

MenuLook MenuLookLoader::Load() {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(kLookPath);
    MenuLook look = Read(file.Root());
    // Replaces the defaults that Read leaves in hud and progress; code that calls Read directly
    // gets those defaults.
    look.hud = HudLookLoader::Load();
    look.progress = ProgressLookLoader::Load();
    return look;
}

MenuLook MenuLookLoader::Read(const ContentNode& root) {
    root.ExpectOnlyMembers({"colors", "fades", "loadingBackgrounds"});
    MenuLook look;
    look.colors = ColorsOf(root.Object("colors"));
    const ContentNode fades = root.Object("fades");
    fades.ExpectOnlyMembers({"gamePanel", "failPanel", "winPanel", "loadingPanel", "tutorialPanel"});
    look.gamePanel = FadeOf(fades, "gamePanel");
    look.failPanel = FadeOf(fades, "failPanel");
    look.winPanel = FadeOf(fades, "winPanel");
    look.loadingPanel = FadeOf(fades, "loadingPanel");
    look.tutorialPanel = FadeOf(fades, "tutorialPanel");
    look.loadingBackgrounds = BackgroundsOf(root.Array("loadingBackgrounds"));
    return look;
}
