/*
 * Builds the level's HUD under the game panel and returns pointers to the panels that play has to
 * drive. Build makes a full-size root and a safe-area frame inside it, then calls one helper per
 * panel; the bottom tray hangs on the root, the others on the frame. The helpers get their panel
 * from HudBuild::PanelElement, add the pictures and labels, and store in the panel's fields the
 * parts it changes later. Colours, texts and fade times come from the MenuLook, while most sizes
 * and offsets are the constants here.
 */
#include "authoring/HudBuilder.h"

#include <string>

#include "authoring/HudBuild.h"
#include "authoring/HudSprites.h"
#include "authoring/UiSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "ui/hud/DownInfoPanel.h"
#include "ui/hud/FirstGoalInfo.h"
#include "ui/hud/InfoText.h"
#include "ui/hud/TaskPartUIObject.h"
#include "ui/hud/TaskUISystem.h"
#include "ui/hud/TeachingLine.h"
#include "ui/hud/UpInfoPanel.h"
#include "ui/hud/WinGameInfoPanel.h"
#include "ui/panels/GamePanel.h"
#include "ui/widgets/SafeArea.h"
#include "ui/widgets/ZuButton.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

// Layout in canvas units (1080 x 1920 portrait reference).
constexpr float kTopRow = 170.0f;  // the currency row and the settings button above the top panel
constexpr glm::vec2 kTopPanelSize{1008.0f, 250.0f};
constexpr float kMovesBadge = 210.0f;
// Clears the moves badge: centred 140 from the panel's left and 210 wide, it ends at 245, which
// leaves 35 units before the list.
constexpr float kTaskListLeft = 280.0f;
constexpr glm::vec2 kTaskEntrySize{150.0f, 210.0f};
constexpr float kTaskSpacing = 24.0f;
constexpr glm::vec2 kTrayBottom{0.0f, 40.0f};  // the tray sits behind the skill bar
constexpr glm::vec2 kTraySize{1032.0f, 300.0f};
constexpr glm::vec2 kGoalSize{860.0f, 600.0f};
constexpr float kGoalRowY = 40.0f;
constexpr float kGoalMoves = 170.0f;
// The badge is 170 wide, so it spans -395 to -225 on a card whose left edge is at -430.
constexpr float kGoalMovesX = -310.0f;
constexpr float kGoalHintY = -200.0f;
constexpr glm::vec2 kGoalRibbon{600.0f, 140.0f};
constexpr glm::vec2 kInfoSize{760.0f, 150.0f};
constexpr glm::vec2 kLineSize{980.0f, 200.0f};
constexpr glm::vec2 kWinSize{900.0f, 220.0f};

// Shared by the goal card's shadow and the one under the win text.
const glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.25f};

// The size shapes the sprite only and does not resize the rectangle. It must match the rectangle's
// own size, or for a stretched child its parent's, or the corners are distorted.
Engine::UI::Image& Rounded(RectTransform& rect, const glm::vec2& size, float radius, const glm::vec4& color) {
    return UiBuild::Picture(rect, UiSprites::RoundedRect(size, radius), color);
}

// One task's picture, count and completed mark, with the parts that change during play stored in
// the task's fields. Up the 210-unit entry the count takes -102 to -42 and the sphere -42 to 98,
// so the two meet without overlapping.
TaskPartUIObject& TaskEntry(GameObject& list, const std::string& name, const MenuLook& look) {
    const HudLook::Colors& colors = look.hud.colors;
    RectTransform& rect = UiBuild::Element(name, list, {0.5f, 0.5f}, {0.0f, 0.0f},
                                           kTaskEntrySize);
    GameObject& entry = rect.gameObject();
    auto* task = entry.AddComponent<TaskPartUIObject>();
    task->ZuButton = entry.AddComponent<ZuButton>();
    RectTransform& sphere = UiBuild::Element("SphereBG", entry, {0.5f, 0.5f}, {0.0f, 28.0f}, glm::vec2(140.0f));
    UiBuild::Picture(sphere, UiSprites::Circle(128), colors.taskSphere);
    task->SphereBG = &sphere.gameObject();
    // No sprite is known yet; the white tint lets one set later show in its own colours.
    task->TaskSpriteImage = &UiBuild::Picture(
        UiBuild::Element("Picture", entry, {0.5f, 0.5f}, {0.0f, 28.0f}, glm::vec2(104.0f)), nullptr, glm::vec4(1.0f));
    task->CountText = &UiBuild::Label(UiBuild::Element("Count", entry, {0.5f, 0.5f}, {0.0f, -72.0f}, {150.0f, 60.0f}),
                                      "0", 54.0f, look.colors.counterText);
    // Spans 16 to 80 across and -40 to 24 up, which puts it over the lower right of the sphere.
    RectTransform& done = UiBuild::Element("Completed", entry, {0.5f, 0.5f}, {48.0f, -8.0f}, glm::vec2(64.0f));
    UiBuild::Picture(done, UiSprites::Circle(96), colors.completedMark);
    UiBuild::Picture(UiBuild::Stretched("Tick", done.gameObject()), HudSprites::Tick(96), glm::vec4(1.0f));
    task->TaskCompletedObject = &done.gameObject();
    // Hidden until the task is completed; the field set above is the way to reach it.
    done.gameObject().SetActive(false);
    return *task;
}

// A row of task entries `prefix`<i>, centred at `position` from the panel's anchor.
TaskUISystem& TaskList(GameObject& panel, const MenuLook& look, const glm::vec2& anchor, const glm::vec2& position,
                       float width, const std::string& prefix) {
    RectTransform& rect = UiBuild::Element("TaskList", panel, anchor, position, {width, kTaskEntrySize.y});
    auto* system = rect.gameObject().AddComponent<TaskUISystem>();
    // The row layout sits on the grid, but the entries below are made as the grid's siblings. The
    // system gets both, the grid as a transform and the entries as a list, and nothing is placed
    // in the row here.
    RectTransform& grid = UiBuild::Stretched("Grid", rect.gameObject());
    auto* row = grid.gameObject().AddComponent<Engine::UI::LayoutGroup>();
    row->SetSpacing(kTaskSpacing);
    row->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    system->gridTransform = &grid.transform();
    // Names count from zero: prefix "Task" with three entries gives Task0, Task1 and Task2. The
    // top panel and the goal card use the same number of entries.
    for (int i = 0; i < look.hud.taskEntries; ++i) system->TaskUIObjects.push_back(&TaskEntry(rect.gameObject(), prefix + std::to_string(i), look));
    return *system;
}

// Hands the task list back through `tasks`, since the return value is the panel itself.
UpInfoPanel& TopPanel(GameObject& frame, const MenuLook& look, TaskUISystem*& tasks) {
    // With the centre at -170 - 125 = -295, the panel runs from 170 to 420 units below the frame's
    // top.
    RectTransform& rect = UiBuild::Element("UpInfoPanel", frame, {0.5f, 1.0f},
                                           {0.0f, -kTopRow - kTopPanelSize.y * 0.5f}, kTopPanelSize);
    // The panel's object is already inactive when it comes back, so everything added below is
    // built hidden.
    auto& panel = HudBuild::PanelElement<UpInfoPanel>(rect, look.hud.upInfoPanel);
    Rounded(UiBuild::Stretched("Back", rect.gameObject()), kTopPanelSize, 56.0f, look.colors.counterBack);

    RectTransform& badge = UiBuild::Element("Moves", rect.gameObject(), {0.0f, 0.5f}, {140.0f, 0.0f},
                                            glm::vec2(kMovesBadge));
    panel.MovesBadge = &UiBuild::Picture(badge, UiSprites::Circle(160), look.hud.colors.movesBadge);
    // Repeats the colour the picture starts with, so that the panel holds both the plain and the
    // warning colour. Change the two together.
    panel.badgeColor = look.hud.colors.movesBadge;
    panel.warningColor = look.progress.colors.movesWarning;
    panel.warningMoves = look.progress.warningMoves;
    UiBuild::MessageLabel(UiBuild::Element("Caption", badge.gameObject(), {0.5f, 0.5f}, {0.0f, 54.0f}, {200.0f, 40.0f}),
                   look.hud.texts.movesCaption, 34.0f, look.colors.goldText);
    panel.MovesText =
        &UiBuild::Label(UiBuild::Element("MovesText", badge.gameObject(), {0.5f, 0.5f}, {0.0f, -14.0f}, {200.0f, 110.0f}),
                        "0", 100.0f, look.colors.goldText);
    panel.MovesTextZuButton = badge.gameObject().AddComponent<ZuButton>();
    // 1008 - 280 - 20 = 708 units, which leaves a margin of 20 at the right. Four entries of 150
    // with three gaps of 24 take 672 and fit. The list is placed by its centre, hence half the
    // width is added to its left edge: 280 + 354 = 634.
    const float width = kTopPanelSize.x - kTaskListLeft - 20.0f;
    tasks = &TaskList(rect.gameObject(), look, {0.0f, 0.5f}, {kTaskListLeft + width * 0.5f, 0.0f}, width, "Task");
    return panel;
}

DownInfoPanel& BottomTray(GameObject& hud, const MenuLook& look) {
    // The offset is that of the centre, so half the height is added: 40 + 150 = 190, and the tray
    // spans 40 to 340 above the bottom edge.
    RectTransform& rect =
        UiBuild::Element("DownInfoPanel", hud, {0.5f, 0.0f}, kTrayBottom + glm::vec2(0.0f, kTraySize.y * 0.5f), kTraySize);
    auto& panel = HudBuild::PanelElement<DownInfoPanel>(rect, look.hud.downInfoPanel);
    Rounded(UiBuild::Stretched("Back", rect.gameObject()), kTraySize, 70.0f, look.hud.colors.bottomTray);
    return panel;
}

FirstGoalInfo& GoalCard(GameObject& frame, const MenuLook& look) {
    RectTransform& rect = UiBuild::Element("FirstGoalInfo", frame, {0.5f, 0.5f}, {0.0f, 60.0f}, kGoalSize);
    auto& panel = HudBuild::PanelElement<FirstGoalInfo>(rect, look.hud.firstGoalInfo);
    GameObject& card = rect.gameObject();
    // Made before the card so that it lies behind it, and 16 units lower so that only a strip
    // shows below.
    Rounded(UiBuild::Element("Shadow", card, {0.5f, 0.5f}, {0.0f, -16.0f}, kGoalSize), kGoalSize, 56.0f, kShadow);
    Rounded(UiBuild::Stretched("Card", card), kGoalSize, 56.0f, look.colors.card).SetRaycastTarget(true);
    // The picture above is what a ray cast hits, while the button is on its parent, the panel's
    // own object. Button and panel thus share one object, which keeps the captured pointer valid
    // as long as the button exists.
    card.AddComponent<Engine::UI::Button>()->onClick().AddListener([p = &panel] { p->CloseEarly(); });
    // Centred on the card's top edge, so 70 of its 140 units stand above the card.
    RectTransform& ribbon = UiBuild::Element("Ribbon", card, {0.5f, 1.0f}, {0.0f, 0.0f}, kGoalRibbon);
    Rounded(ribbon, kGoalRibbon, kGoalRibbon.y * 0.5f, look.hud.colors.goalRibbon);
    UiBuild::MessageLabel(UiBuild::Stretched("Title", ribbon.gameObject(), UiBuild::kPillInset), look.hud.texts.goalTitle, 80.0f,
                   look.colors.titleText);
    // What to do before the first tap: the moves, then every task with its
    // picture and count, as the top panel will list them.
    RectTransform& moves = UiBuild::Element("Moves", card, {0.5f, 0.5f}, {kGoalMovesX, kGoalRowY}, glm::vec2(kGoalMoves));
    UiBuild::Picture(moves, UiSprites::Circle(160), look.hud.colors.movesBadge);
    UiBuild::MessageLabel(UiBuild::Element("Caption", moves.gameObject(), {0.5f, 0.5f}, {0.0f, 42.0f}, {170.0f, 36.0f}),
                   look.progress.texts.goalMovesCaption, 30.0f, look.colors.goldText);
    panel.MovesText = &UiBuild::Label(
        UiBuild::Element("MovesText", moves.gameObject(), {0.5f, 0.5f}, {0.0f, -12.0f}, {170.0f, 90.0f}), "0", 84.0f,
        look.colors.goldText);
    // Starts 20 units right of the moves badge: -310 + 85 + 20 = -205. The width is then 430 - 30
    // + 205 = 605, so the list ends at 400, 30 units inside the card's right edge.
    const float tasksLeft = kGoalMovesX + kGoalMoves * 0.5f + 20.0f;
    const float tasksWidth = kGoalSize.x * 0.5f - 30.0f - tasksLeft;
    TaskUISystem& tasks = TaskList(card, look, {0.5f, 0.5f}, {tasksLeft + tasksWidth * 0.5f, kGoalRowY}, tasksWidth,
                                 "GoalTask");
    // This is a second task system, reached through the card's `tasks`; the one in the returned
    // Hud stays the top panel's.
    tasks.UpdateTaskUIWithGame = false;
    // TaskEntry colours the counts for the top panel's dark or light back; on the card they take
    // the body text's colour.
    for (TaskPartUIObject* entry : tasks.TaskUIObjects) entry->CountText->SetColor(look.colors.bodyText);
    panel.tasks = &tasks;
    HudBuild::Paragraph(UiBuild::Element("Hint", card, {0.5f, 0.5f}, {0.0f, kGoalHintY}, {760.0f, 110.0f}),
                        look.hud.texts.goalHint, 44.0f, look.colors.bodyText);
    return panel;
}

// Takes the anchor and offset from the look but the size from the code, as the sprites are made
// for that size.
RectTransform& Placed(const std::string& name, GameObject& frame, const HudLook::Placement& placement,
                      const glm::vec2& size) {
    return UiBuild::Element(name, frame, placement.anchor, placement.position, size);
}

// Where the messages go, clear of the board; the messages draw over it.
TeachingLine& TeachingPill(GameObject& frame, const MenuLook& look) {
    // Uses the placement and fade times of the info text, so a change to either in the look
    // affects this line and MessagePill together.
    RectTransform& rect = Placed("TeachingLine", frame, look.hud.placements.infoText, kLineSize);
    auto& panel = HudBuild::PanelElement<TeachingLine>(rect, look.hud.infoText);
    Rounded(UiBuild::Stretched("Back", rect.gameObject()), kLineSize, 60.0f, look.progress.colors.lineBack);
    panel.textMesh = &HudBuild::Paragraph(UiBuild::Stretched("Text", rect.gameObject(), 30.0f), "", 48.0f,
                                          look.progress.colors.lineText);
    panel.tapLine = look.progress.texts.tapLine;
    panel.specialLine = look.progress.texts.specialLine;
    panel.skillLine = look.progress.texts.skillLine;
    return panel;
}

InfoText& MessagePill(GameObject& frame, const MenuLook& look) {
    RectTransform& rect = Placed("InfoText", frame, look.hud.placements.infoText, kInfoSize);
    auto& panel = HudBuild::PanelElement<InfoText>(rect, look.hud.infoText);
    Rounded(UiBuild::Stretched("Back", rect.gameObject()), kInfoSize, kInfoSize.y * 0.5f, look.hud.colors.infoBack);
    // A plain label rather than a message key, so the text is whatever is set on it. It may shrink
    // from 64 down to 64 times kSmallestFit.
    panel.textMesh = &UiBuild::Label(UiBuild::Stretched("Text", rect.gameObject(), UiBuild::kPillInset), "", 64.0f,
                                     look.colors.titleText);
    panel.textMesh->SetBestFit(true, 64.0f * UiBuild::kSmallestFit);
    panel.textMesh->SetHorizontalOverflow(Engine::UI::Text::HorizontalOverflow::Wrap);  // a long message takes two lines
    return panel;
}

Engine::UI::UiParticleEmitter& Confetti(GameObject& banner, const glm::vec4& color) {
    RectTransform& rect = UiBuild::Element("Confetti", banner, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(10.0f));
    auto* emitter = rect.gameObject().AddComponent<Engine::UI::UiParticleEmitter>();
    Engine::UI::UiParticleEmitter::Settings settings;
    // One burst of 48 fits under the limit, but a second one while all of the first still live
    // would find only 16 places.
    settings.maxParticles = 64;
    settings.burstCount = 48;
    settings.lifetime = {0.9f, 1.5f};
    settings.speed = {500.0f, 1100.0f};
    settings.size = {16.0f, 30.0f};
    // Under this pull a particle shot straight up at 1100 peaks after about 0.8 seconds, some 430
    // units up. Even the shortest lifetime of 0.9 seconds lets it start to fall.
    settings.gravity = {0.0f, -1400.0f};
    emitter->SetSettings(settings);
    emitter->SetSprite(UiSprites::Circle(32));
    emitter->SetColor(color);
    return *emitter;
}

WinGameInfoPanel& WinBanner(GameObject& frame, const MenuLook& look) {
    RectTransform& rect = Placed("WinGameInfoPanel", frame, look.hud.placements.winGameInfoPanel, kWinSize);
    auto& panel = HudBuild::PanelElement<WinGameInfoPanel>(rect, look.hud.winGameInfoPanel);
    RectTransform& ribbon = UiBuild::Stretched("Ribbon", rect.gameObject());
    Rounded(ribbon, kWinSize, kWinSize.y * 0.5f, look.hud.colors.winRibbon);
    // The same message 8 units lower, made first to lie behind the text. Its size takes the inset
    // off both sides, as the stretched text does, so that both copies fit at the same letter size.
    UiBuild::MessageLabel(UiBuild::Element("Shadow", ribbon.gameObject(), {0.5f, 0.5f}, {0.0f, -8.0f},
                                           kWinSize - glm::vec2(2.0f * UiBuild::kPillInset)),
                   look.hud.texts.winInfo, 110.0f, kShadow);
    UiBuild::MessageLabel(UiBuild::Stretched("Text", ribbon.gameObject(), UiBuild::kPillInset), look.hud.texts.winInfo, 110.0f,
                   look.colors.goldText);
    // The punch belongs to the ribbon, which carries both labels; the confetti is the ribbon's
    // sibling and stays out of it.
    panel.ZuButton = ribbon.gameObject().AddComponent<ZuButton>();
    panel.ParticeImage = &Confetti(rect.gameObject(), look.hud.colors.confetti);
    return panel;
}

}  // namespace

HudBuilder::Hud HudBuilder::Build(Zu::Managers::Menu::GamePanel& gamePanel, const MenuLook& look) {
    RectTransform& root = UiBuild::Stretched("Hud", gamePanel.gameObject());
    // Puts the HUD before whatever the game panel already holds, so those children, such as the
    // skill bar, draw over it.
    root.transform().SetAsFirstSibling();
    RectTransform& frame = UiBuild::Stretched("HudSafeFrame", root.gameObject());
    frame.gameObject().AddComponent<SafeArea>();

    Hud hud;
    // Goes on the root and not the safe frame, so its offset counts from the panel's real bottom
    // edge.
    hud.downInfoPanel = &BottomTray(root.gameObject(), look);
    // Fills two fields at once: the panel by its return value and taskUISystem through the
    // reference.
    hud.upInfoPanel = &TopPanel(frame.gameObject(), look, hud.taskUISystem);
    hud.firstGoalInfo = &GoalCard(frame.gameObject(), look);
    // The frame's children are made back to front: the messages after the goal card and the win
    // banner last, so it lies over the rest of the frame.
    hud.teachingLine = &TeachingPill(frame.gameObject(), look);
    hud.infoText = &MessagePill(frame.gameObject(), look);
    hud.winGameInfoPanel = &WinBanner(frame.gameObject(), look);
    return hud;
}
