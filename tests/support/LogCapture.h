#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Engine {

// Collects every engine log line written while it lives, instead of printing
// it, and puts the previous sink back when it goes away.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }

    // Failures list the captured lines, so a wrong text shows at once.
    ::testing::AssertionResult HasLine(std::string_view exact) const;
    ::testing::AssertionResult HasLineContaining(std::string_view text) const;
    std::size_t CountContaining(std::string_view text) const;

private:
    ::testing::AssertionResult Missing(std::string_view what, std::string_view text) const;

    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace Engine
