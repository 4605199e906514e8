/*
 * Runs the headless game with the debugger overlay installed and compares what its text objects
 * show with where the figures come from: the event trace, the pools, the clock and the bus. The
 * fixture installs the overlay, steps one frame and then looks up the feed, so its tests start
 * with the manager scene loaded. Tests that need a board call EnterLevelOne first. The last test
 * stands outside the fixture and checks that a plain rig has no overlay.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/DebuggerOverlayBuilder.h"
#include "authoring/GameContent.h"
#include "board/StandardCandyObject.h"
#include "devtools/DebugStatsFeed.h"
#include "devtools/PlayerAction.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/GameRig.h"

namespace {

using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::kEventTypeCount;

// A final newline adds no extra entry: "a\nb" and "a\nb\n" both give two lines. Empty text gives
// an empty vector, on which front() and back() must not be called.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The real game, headless, with the overlay installed as `twirl --debugger`
// installs it.
class DebuggerOverlayTest : public ::testing::Test {
protected:
    DebuggerOverlayTest() {
        // The order matters: the step loads the overlay along with the scene, so installing has to
        // come before it and the lookup after it.
        DebuggerOverlayBuilder::Install(rig.harness().world());
        rig.Step();  // the manager scene loads, and the overlay with it
        feed = Engine::FindObjectOfType<DebugStatsFeed>();
    }

    // The text the overlay shows under that name.
    static std::string Shown(const char* name) {
        // A missing object reads as "(none)", so a comparison fails with a readable value instead
        // of crashing. An object that is found must carry a Text, since the component is used
        // unchecked.
        const Engine::GameObject* object = Engine::FindGameObject(name);
        return object ? object->GetComponent<Engine::UI::Text>()->text() : std::string("(none)");
    }

    // Into level 1, until its tutorial has opened the first button.
    void EnterLevelOne() {
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(rig.RunUntilEvent("LevelLoaded"));
        rig.RunFor(1.2);
        ASSERT_TRUE(rig.PlayFromMainMenu());
        ASSERT_TRUE(rig.RunUntilEvent("LevelStart", 1, 10.0));
        rig.RunFor(1.1);
    }

    TwirlTests::GameRig rig;
    DebugStatsFeed* feed = nullptr;
};

TEST_F(DebuggerOverlayTest, TheOverlayLivesInTheManagerSceneAboveEveryOtherCanvas) {
    ASSERT_NE(feed, nullptr);
    // The raw pointer cannot tell whether the component is still alive after the scene changes, so
    // the Ref is what gets tested below.
    const Engine::Ref<DebugStatsFeed> kept(feed);
    Engine::GameObject& root = feed->transform().root().gameObject();
    ASSERT_NE(root.scene(), nullptr);
    EXPECT_EQ(root.scene()->name(), "ManagerScene");
    EnterLevelOne();
    ASSERT_TRUE(kept) << "the overlay outlives the scene changes";
    std::vector<Engine::UI::Canvas*> canvases;
    Engine::UI::Canvas::ActiveCanvases(canvases);
    // With a single canvas, being last in the list would prove nothing.
    ASSERT_GT(canvases.size(), 1u);
    EXPECT_EQ(canvases.back(), root.GetComponent<Engine::UI::Canvas>()) << "drawn last, over everything";
}

TEST_F(DebuggerOverlayTest, AMoveShowsInTheFiguresAndItsTapGoesThroughTheOverlay) {
    EnterLevelOne();
    // The tutorial's button lies under the overlay's panel.
    PlayerAction tap;
    tap.kind = PlayerAction::Kind::TapRotateButton;
    tap.index = 0;
    const auto pixel = ScriptPlayer::PixelOf(tap);
    ASSERT_TRUE(pixel);
    // Pins down that the overlay really covers the button. Without this the tap below could
    // succeed simply because the panel lies elsewhere.
    ASSERT_TRUE(Engine::UI::RectTransform::Of(feed->gameObject()).ContainsScreenPoint(*pixel));

    const std::string frameBefore = Shown("DebugFrame");
    const std::string eventsBefore = Shown("DebugEvents");
    // The feed's total and the trace length are taken with no frame between them, so their growth
    // after the tap covers the same raises.
    const std::uint64_t totalBefore = feed->TotalEvents();
    const std::size_t tracedBefore = rig.Trace().size();
    ASSERT_EQ(feed->EventCount(EventTypes::PlayerMove), 0u);

    ASSERT_TRUE(rig.TapRotateButton(0));
    rig.RunFor(1.0);

    EXPECT_EQ(feed->EventCount(EventTypes::PlayerMove), 1u);
    ASSERT_EQ(rig.Events("PlayerMove").size(), 1u);
    // Every raise since, as the trace saw them, and nothing else.
    std::size_t traced = 0;
    // contains() adds 1 for an entry that has an "event" key and 0 for one that has not, such as a
    // log line.
    for (std::size_t i = tracedBefore; i < rig.Trace().size(); ++i) traced += rig.Trace()[i].contains("event");
    EXPECT_EQ(feed->TotalEvents() - totalBefore, traced);
    EXPECT_NE(Shown("DebugFrame"), frameBefore);
    EXPECT_NE(Shown("DebugEvents"), eventsBefore);
    EXPECT_EQ(Lines(Shown("DebugEvents")).front(), "events " + std::to_string(feed->TotalEvents()));
    // A frame lasts 1/60 s, which is 16.67 ms and is shown rounded to 16.7.
    EXPECT_EQ(Lines(Shown("DebugFrame")).back(), "16.7 ms/frame  60 fps");
}

TEST_F(DebuggerOverlayTest, ThePoolFiguresAreWhatThePoolsReport) {
    EnterLevelOne();
    const auto* pools = Zu::Managers::MainManager::Instance()->PoolingManager();
    const auto& rows = pools->poolingData->poolObjects;
    const std::vector<std::string> lines = Lines(Shown("DebugPools"));
    // One heading line and then one line per pool, which is why pool i is found at lines[i + 1]
    // below.
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], "pools: in use / free");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The position of a row is taken as its PoolID, so the authored rows have to stand in the
        // order of the enum.
        const auto id = static_cast<PoolID>(i);
        const std::size_t free = pools->QueuedCount(id);
        // Pools count what they created and what is queued; the difference is in use. With 30
        // created and 12 queued the line ends in "18 / 12".
        const std::string expected = rows[i].poolName + " " +
                                     std::to_string(pools->CreatedCount(id) - static_cast<int>(free)) + " / " +
                                     std::to_string(free);
        EXPECT_EQ(lines[i + 1], expected);
    }
    // Those in use are the candies on the board.
    const std::size_t onBoard = Engine::FindObjectsOfType<StandardCandyObject>().size();
    EXPECT_EQ(lines[1 + static_cast<std::size_t>(PoolID::StandardCandy)],
              "StandardCandy " + std::to_string(onBoard) + " / " +
                  std::to_string(pools->QueuedCount(PoolID::StandardCandy)));
}

// The cases run one after another on the same rig, so each language has to replace the words of
// the one before it.
TEST_F(DebuggerOverlayTest, TheFiguresAreWordedInTheLanguageTheGameShows) {
    struct Case {
        const char* language;
        const char* frame;   // the frame line's word
        const char* timing;  // the end of the timing line
        const char* events;
        const char* pools;
    };
    const Case cases[] = {
        {"de", "Bild ", " ms/Bild  60 FPS", "Ereignisse ", "Pools: belegt / frei"},
        {"tr", "kare ", " ms/kare  60 FPS", "olaylar ", "havuzlar: kullanımda / boşta"},
        {"ru", "кадр ", " мс/кадр  60 FPS", "события ", "пулы: заняты / свободны"},
        {"en", "frame ", " ms/frame  60 fps", "events ", "pools: in use / free"},
    };
    EnterLevelOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        rig.content().settingsManager.SetLanguage(c.language);
        // The texts are read after this frame, and so are the frame count and event total they are
        // compared with; reading those earlier would leave them behind.
        rig.Step();
        const std::vector<std::string> frame = Lines(Shown("DebugFrame"));
        ASSERT_EQ(frame.size(), 2u);
        EXPECT_EQ(frame[0], c.frame + std::to_string(Engine::Time::frameCount()));
        // The number keeps its decimal point in all four languages; only the words around it
        // change.
        EXPECT_EQ(frame[1], "16.7" + std::string(c.timing));
        EXPECT_EQ(Lines(Shown("DebugEvents")).front(), c.events + std::to_string(feed->TotalEvents()));
        EXPECT_EQ(Lines(Shown("DebugPools")).front(), c.pools);
    }
}

TEST_F(DebuggerOverlayTest, DestroyingTheOverlayTakesItsHandlersOffTheBus) {
    const auto* bus = Zu::Managers::MainManager::Instance()->EventManager();
    std::vector<std::size_t> counts;
    // Taken while the feed is alive. Each kind must have exactly one handler fewer afterwards, so
    // the feed holds one on every event kind. A count of 0 here would wrap around in the
    // subtraction and fail the comparison.
    for (std::size_t i = 0; i < kEventTypeCount; ++i) counts.push_back(bus->HandlerCount(static_cast<EventTypes>(i)));
    Engine::Destroy(&feed->transform().root().gameObject());
    // The handlers are counted again only after a frame has run on the destroyed overlay.
    rig.Step();
    for (std::size_t i = 0; i < kEventTypeCount; ++i)
        EXPECT_EQ(bus->HandlerCount(static_cast<EventTypes>(i)), counts[i] - 1) << i;
    EnterLevelOne();  // the bus runs on without the feed
    // The scenes loaded on the way into the level must not bring the overlay back.
    EXPECT_EQ(Engine::FindObjectOfType<DebugStatsFeed>(), nullptr);
}

// A plain TEST with its own rig, because the fixture's constructor would install the overlay.
TEST(DebuggerOverlayAbsentTest, WithoutTheFlagTheGameHasNoOverlay) {
    TwirlTests::GameRig rig;
    ASSERT_TRUE(rig.RunUntilEvent("LevelLoaded"));
    EXPECT_TRUE(Engine::FindObjectsOfType<DebugStatsFeed>(true).empty());
    EXPECT_EQ(Engine::FindGameObject("DebuggerCanvas"), nullptr);
}

}  // namespace
