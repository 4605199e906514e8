// The play-script parser: a script it accepts or refuses with a message,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    ScriptPlayer::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    return 0;
}
