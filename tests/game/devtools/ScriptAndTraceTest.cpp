/*
 * Covers both ends of a scripted run: the script that becomes input and the trace that comes out.
 * ScriptPlayer::Parse turns text into timed actions, or gives an empty result and an error
 * message, and Update then carries out those that are due. EventTracer writes one JSON line for
 * each raise or log message, in the order they happen. EventTypeNames translates between event
 * kinds and their names.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devtools/EventTracer.h"
#include "devtools/EventTypeNames.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "framework/events/IntArgs.h"
#include "engine/input/Input.h"
#include "tests/support/Harness.h"

namespace {

using Json = nlohmann::json;
using Zu::Managers::Events::EventTypes;

// The script mixes what the parser has to put up with: a comment, a blank line, a Windows line
// ending, two actions at the same time and a last line without a newline.
TEST(ScriptPlayerTest, EachActionKindIsReadWithItsTarget) {
    std::string error;
    const auto actions = ScriptPlayer::Parse(
        "# a comment\n"
        "{\"time\": 1.5, \"action\": \"TapRotateButton\", \"index\": 3}\n"
        "\n"
        "{\"time\": 2, \"action\": \"TapNode\", \"row\": 4, \"column\": 1}\r\n"
        "{\"time\": 2, \"action\": \"TapPixel\", \"x\": 540.5, \"y\": 12}\n"
        "{\"time\": 3, \"action\": \"Click\", \"name\": \"PlayButton\"}",
        &error);
    ASSERT_TRUE(actions) << error;
    // Six lines of text give four actions, as the comment and the blank line are passed over.
    ASSERT_EQ(actions->size(), 4u);
    EXPECT_EQ((*actions)[0].kind, PlayerAction::Kind::TapRotateButton);
    EXPECT_EQ((*actions)[0].index, 3);
    EXPECT_EQ((*actions)[0].time, 1.5);
    EXPECT_EQ((*actions)[0].line, 2);
    EXPECT_EQ((*actions)[1].kind, PlayerAction::Kind::TapNode);
    EXPECT_EQ((*actions)[1].row, 4);
    EXPECT_EQ((*actions)[1].column, 1);
    EXPECT_EQ((*actions)[2].pixel, glm::vec2(540.5f, 12.0f));
    EXPECT_EQ((*actions)[3].name, "PlayButton");
}

// A gamepad button leaves no trace of its own in the action: it becomes kind Key with the key it
// stands for, such as A for Enter. B gives Back, which is a different key from Escape.
TEST(ScriptPlayerTest, KeysAndGamepadButtonsAreReadAsTheKeysTheyPress) {
    struct Case {
        const char* line;
        Engine::Key key;
        bool shift;
    };
    const Case cases[] = {
        {R"({"time": 1, "action": "Key", "key": "Right"})", Engine::Key::Right, false},
        {R"({"time": 1, "action": "Key", "key": "Tab", "shift": true})", Engine::Key::Tab, true},
        {R"({"time": 1, "action": "Key", "key": "Escape"})", Engine::Key::Escape, false},
        {R"({"time": 1, "action": "Gamepad", "button": "A"})", Engine::Key::Enter, false},
        {R"({"time": 1, "action": "Gamepad", "button": "B"})", Engine::Key::Back, false},
        {R"({"time": 1, "action": "Gamepad", "button": "DPadUp"})", Engine::Key::Up, false},
        {R"({"time": 1, "action": "Gamepad", "button": "Start"})", Engine::Key::Start, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto actions = ScriptPlayer::Parse(c.line, &error);
        ASSERT_TRUE(actions) << c.line << ": " << error;
        ASSERT_EQ(actions->size(), 1u);
        EXPECT_EQ((*actions)[0].kind, PlayerAction::Kind::Key) << c.line;
        EXPECT_EQ((*actions)[0].key, c.key) << c.line;
        // Leaving "shift" out means false.
        EXPECT_EQ((*actions)[0].shift, c.shift) << c.line;
    }
}

TEST(ScriptPlayerTest, ABadLineIsNamedWithWhatIsWrong) {
    struct Case {
        const char* script;
        // A fragment the message must contain, so the wording around it is free to change.
        const char* mentions;
    };
    // Values of the wrong type are refused, not converted: an index of 1.5 is not cut to 1, and a
    // shift of 1 is not taken as true. Times may repeat but not go down.
    const std::vector<Case> cases{
        {"{\"time\": 1, \"action\": \"Spin\"}", "line 1: \"action\" must be"},
        {"\n{\"time\": 1, \"action\": \"TapNode\", \"row\": 1}", "line 2: missing \"column\""},
        {"{\"time\": 1, \"action\": \"TapRotateButton\", \"index\": 1.5}", "whole number"},
        {"{\"action\": \"Click\", \"name\": \"A\"}", "missing \"time\""},
        {"{\"time\": -1, \"action\": \"Click\", \"name\": \"A\"}", "negative"},
        {"{\"time\": 2, \"action\": \"Click\", \"name\": \"A\"}\n{\"time\": 1, \"action\": \"Click\", \"name\": \"B\"}",
         "line 2: \"time\" goes down"},
        {"{\"time\": 1, \"action\": \"Click\", \"name\": 4}", "\"name\" must be a string"},
        {"{\"time\": 1, \"action\": ", "line 1: not JSON"},
        {"[1, 2]", "expected a JSON object"},
        {"{\"time\": 1, \"action\": \"Key\", \"key\": \"F13\"}", "\"key\" must be Left, Right"},
        {"{\"time\": 1, \"action\": \"Key\"}", "missing \"key\""},
        {"{\"time\": 1, \"action\": \"Key\", \"key\": \"Tab\", \"shift\": 1}", "\"shift\" must be true or false"},
        {"{\"time\": 1, \"action\": \"Gamepad\", \"button\": \"X\"}", "\"button\" must be DPadLeft"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(ScriptPlayer::Parse(c.script, &error)) << c.script;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.script << " gave: " << error;
    }
}

TEST(ScriptPlayerTest, DueActionsTapInTheNextFrameAndMissingTargetsAreSkipped) {
    Engine::Harness harness;
    std::string error;
    auto actions = ScriptPlayer::Parse("{\"time\": 0.05, \"action\": \"TapPixel\", \"x\": 10, \"y\": 20}\n"
                                       "{\"time\": 0.05, \"action\": \"TapRotateButton\", \"index\": 0}\n",
                                       &error);
    ASSERT_TRUE(actions) << error;
    // Moves the actions out of the optional, which must not be read for them afterwards.
    ScriptPlayer script(std::move(*actions));
    script.Update(harness.world());
    EXPECT_FALSE(script.Finished());  // not due at time 0
    // Three frames of 1/60 s bring the clock to 0.05, when both actions fall due in a single
    // Update.
    harness.RunFor(0.05);
    script.Update(harness.world());
    // An action without a target counts as done. This world has no board, so the rotate tap finds
    // no button and must not hold the script up.
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(harness.log().HasLine("Script line 2: TapRotateButton has no target on screen; skipped"));
    // Update only hands the tap to the input; it shows as a press in the next frame, and the check
    // has to follow directly since it asks about that frame alone.
    harness.Step();
    EXPECT_TRUE(harness.world().input().PrimaryDownThisFrame());
}

TEST(EventTracerTest, RaisesAreWrittenWhenRaisedWithTheirRecords) {
    Engine::Harness harness;
    std::ostringstream out;
    {
        // The tracer is given the stream but not the bus, yet it picks up the raises made on it.
        // The block ends its life before the output is read.
        EventTracer tracer(&out);
        tracer.StopOn(EventTypes::LevelStart);
        Zu::Managers::Events::EventManager bus;
        bus.Initialize();
        // Moves the clock off zero, so the frame number 3 and the time 3/60 s in the trace can be
        // told from defaults.
        harness.Step(3);
        // The handler raises inside the dispatch; the trace keeps cause before effect.
        struct Chain {
            Zu::Managers::Events::EventManager* bus;
            // Runs while PlayerMove is still being dispatched. For PlayerMove to come first, its
            // line has to be written before its handlers are called.
            void Move(Zu::Managers::Events::EventArgs*) { bus->InvokeEvent(EventTypes::SetMoveInfo, nullptr); }
        } chain{&bus};
        bus.Register(EventTypes::PlayerMove, {&chain, &Chain::Move}, false);
        Zu::Managers::Events::IntArgs level(4);
        bus.InvokeEvent(EventTypes::PlayerMove);
        Zu::Managers::Events::ExplosionNodeInfoArgs explosion(CandyObjectType::BlueCandy, nullptr, false, 2);
        bus.InvokeEvent(EventTypes::ExplosionNode, &explosion);
        EXPECT_FALSE(tracer.StopRequested());
        // A stop event only sets a flag for the caller to look at. Its own line is still written,
        // and so is the log message after it.
        bus.InvokeEvent(EventTypes::LevelStart, &level);
        EXPECT_TRUE(tracer.StopRequested());
        Engine::Log::Write("Success");
    }
    std::vector<Json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    // PlayerMove, the nested SetMoveInfo, ExplosionNode, LevelStart and the log line.
    ASSERT_EQ(lines.size(), 5u) << out.str();
    EXPECT_EQ(lines[0]["event"], "PlayerMove");
    EXPECT_EQ(lines[0]["frame"], 3);
    EXPECT_NEAR(lines[0]["time"].get<double>(), 3.0 / 60.0, 1e-6);
    // A raise without a record has no "args" key at all, while a null pointer inside a record,
    // like the node below, is written as null.
    EXPECT_FALSE(lines[0].contains("args"));
    EXPECT_EQ(lines[1]["event"], "SetMoveInfo");
    // Parsed objects are compared, so the order of the keys in the trace does not matter.
    EXPECT_EQ(lines[2]["args"], Json::parse(R"({"type":"ExplosionNodeInfoArgs","ExplosionCandyObjectType":"BlueCandy",
        "ExplosionNode":null,"ExplosionCount":2,"SpecialTaskCandy":false})"));
    EXPECT_EQ(lines[3]["args"], Json::parse(R"({"type":"IntArgs","value":4})"));
    EXPECT_EQ(lines[4]["log"], "Success");
    // The log line still reached the sink before the tracer.
    EXPECT_TRUE(harness.log().HasLine("Success"));
}

// The round trip also proves the names distinct: if two kinds shared one, Parse could return only
// one of them and the other would fail.
TEST(EventTypeNamesTest, EveryKindHasItsOwnNameBothWays) {
    for (std::size_t i = 0; i < Zu::Managers::Events::kEventTypeCount; ++i) {
        const auto type = static_cast<EventTypes>(i);
        const std::string_view name = EventTypeNames::Name(type);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(EventTypeNames::Parse(name), type) << name;
    }
    EXPECT_EQ(EventTypeNames::Name(EventTypes::StartCountDownToCheckMatch), "StartCountDownToCheckMatch");
    // Text that is not a known name gives an empty result, not some default kind.
    EXPECT_FALSE(EventTypeNames::Parse("checkmatch"));
}

}  // namespace
