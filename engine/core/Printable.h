#pragma once
#include <string>
#include <string_view>

namespace Engine {

// Text from outside (a file, a name from content, a stored key) made safe to
// print on one line: valid UTF-8 stays as it is; control characters, a
// backslash and every byte that is not part of valid UTF-8 are written as
// escapes (\n, \t, \\, \x00, \xff). The result never holds a NUL.
std::string Printable(std::string_view text);

// Text made valid UTF-8 for formats that escape the rest themselves (JSON):
// only the bytes that are not part of valid UTF-8 become \xNN escapes.
std::string ValidUtf8(std::string_view text);

}  // namespace Engine
