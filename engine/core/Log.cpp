#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Engine {

Log::Sink& Log::CurrentSink() {
    // Per thread: a simulation's worker threads keep their own (quiet) sink.
    static thread_local Sink sink;
    return sink;
}

void Log::Write(std::string_view line) {
    Sink& sink = CurrentSink();
    if (sink) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace Engine
