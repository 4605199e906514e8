/*
 * Redirects the engine's log into a list of lines and answers test assertions about them. The
 * constructor installs its own sink and keeps the old one for the destructor to restore, so nested
 * captures must end in reverse order of creation. Failed checks share one report that quotes the
 * whole list.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <utility>

namespace Engine {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place while it is
    // installed.
    previous_ = Log::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

::testing::AssertionResult LogCapture::HasLine(std::string_view exact) const {
    if (std::find(lines_.begin(), lines_.end(), exact) != lines_.end()) return ::testing::AssertionSuccess();
    return Missing("no line equal to", exact);
}

::testing::AssertionResult LogCapture::HasLineContaining(std::string_view text) const {
    if (CountContaining(text) > 0) return ::testing::AssertionSuccess();
    return Missing("no line containing", text);
}

std::size_t LogCapture::CountContaining(std::string_view text) const {
    // Counts lines, not occurrences: a line holding the text twice counts once.
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

::testing::AssertionResult LogCapture::Missing(std::string_view what, std::string_view text) const {
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << what << " \"" << text << "\" among " << lines_.size() << " log lines";
    for (const std::string& line : lines_) result << "\n  | " << line;
    return result;
}

}  // namespace Engine
