/*
 * Turns the progress look's JSON into a ProgressLook: Load opens the file, and Read checks and
 * copies the values, so Read can also be given a root from elsewhere. The text keys are not read
 * here and keep their defaults, and a file that tries to give them is refused.
 */
#include "authoring/ProgressLookLoader.h"

#include "authoring/ContentValues.h"
#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"

using Zu::Data::ContentNode;

namespace {

ProgressLook::Colors ColorsOf(const ContentNode& node) {
    // Keep this list and the reads below in step: a colour listed but not read would silently keep
    // its default.
    node.ExpectOnlyMembers({"movesWarning", "hintGlow", "starLit", "starDim", "lineBack", "lineText", "priceText",
                            "mapWon", "mapCurrent", "mapLocked"});
    ProgressLook::Colors c;
    c.movesWarning = ContentValues::Color(node, "movesWarning");
    c.hintGlow = ContentValues::Color(node, "hintGlow");
    c.starLit = ContentValues::Color(node, "starLit");
    c.starDim = ContentValues::Color(node, "starDim");
    c.lineBack = ContentValues::Color(node, "lineBack");
    c.lineText = ContentValues::Color(node, "lineText");
    c.priceText = ContentValues::Color(node, "priceText");
    c.mapWon = ContentValues::Color(node, "mapWon");
    c.mapCurrent = ContentValues::Color(node, "mapCurrent");
    c.mapLocked = ContentValues::Color(node, "mapLocked");
    return c;
}

}  // namespace

ProgressLook ProgressLookLoader::Load() {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(kLookPath);
    return Read(file.Root());
}

ProgressLook ProgressLookLoader::Read(const ContentNode& root) {
    root.ExpectOnlyMembers({"colors", "warningMoves", "hintDelay", "skipSpeed"});
    ProgressLook look;
    look.colors = ColorsOf(root.Object("colors"));
    look.warningMoves = root.Int("warningMoves", 0, 99);
    look.hintDelay = ContentValues::FloatIn(root, "hintDelay", 0.5f, 60.0f);
    // The lower bound of 1 keeps a tapped win sequence from playing slower than an untapped one.
    look.skipSpeed = ContentValues::FloatIn(root, "skipSpeed", 1.0f, 10.0f);
    return look;
}
