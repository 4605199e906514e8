/*
 * Checks that a written log line goes to the one sink installed at that moment, that a capture
 * takes the sink over for its lifetime and then restores the previous one, and that a failed
 * lookup shows what was captured.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(LogTest, ACaptureTakesLinesAndPutsThePreviousSinkBack) {
    std::vector<std::string> outer;
    // The sink holds outer by reference, so it must be replaced before outer goes out of scope.
    Engine::Log::Sink previous = Engine::Log::SetSink([&](std::string_view line) { outer.emplace_back(line); });
    {
        Engine::LogCapture capture;
        Engine::Log::Write("Create level List");
        Engine::Log::Write("Initalized Level: Level 01");
        EXPECT_TRUE(capture.HasLine("Create level List"));
        EXPECT_FALSE(capture.HasLine("Create level"));
        EXPECT_TRUE(capture.HasLineContaining("Level: Level 01"));
        EXPECT_FALSE(capture.HasLineContaining("Success"));
        // Lines are counted, not matches: "Initalized Level: Level 01" holds "evel" twice, yet the
        // total is 2, not 3.
        EXPECT_EQ(capture.CountContaining("evel"), 2u);
        capture.Clear();
        EXPECT_TRUE(capture.lines().empty());
    }
    Engine::Log::Write("Fail");
    Engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(outer, (std::vector<std::string>{"Fail"}));
}

TEST(LogTest, TheHarnessCapturesTheEngineLog) {
    Engine::Harness harness;
    Engine::Log::Write("Success");
    EXPECT_EQ(harness.log().lines(), (std::vector<std::string>{"Success"}));
}

TEST(LogTest, AMissingLineReportsWhatWasWritten) {
    Engine::LogCapture capture;
    Engine::Log::Write("Fail");
    const ::testing::AssertionResult result = capture.HasLine("Success");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("| Fail"), std::string::npos) << result.message();
}

}  // namespace
