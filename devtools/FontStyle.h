#pragma once
#include <cstdint>

namespace Zu::Utility::Debugger {

// The style of a debugger text. The baked fonts have no italic face, so the
// italic styles draw upright (bold stays bold).
enum class FontStyle : std::int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

}  // namespace Zu::Utility::Debugger
