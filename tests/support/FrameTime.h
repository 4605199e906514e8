#pragma once

namespace TwirlTests {

// One frame at the harness's 60 frames per second, in seconds, for tests that
// count time in doubles.
inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace TwirlTests
