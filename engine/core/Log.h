#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The engine log: plain lines without levels. Lines go to stdout unless a
// sink is installed (tests capture them; the trace writer copies them).
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Write(std::string_view line);
    // Installs a sink and returns the previous one, so callers can restore it.
    static Sink SetSink(Sink sink);

private:
    static Sink& CurrentSink();
};

}  // namespace Engine
