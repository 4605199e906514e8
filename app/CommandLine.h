#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What `twirl` was asked to do.
struct CommandLine {
    std::uint64_t frames = 0;   // 0: run until the window closes
    double seconds = 0.0;       // 0: no time limit
    std::string dataDir;        // empty: the user's data folder
    std::string assetsDir;      // empty: found from the executable's folder
    std::uint64_t seed = 1;
    std::string screenshot;     // non-empty: render off-screen, write the last frame here (PNG)
    std::string script;         // non-empty: play this file of timed player actions
    std::string trace;          // non-empty: write every bus event and log line here
    std::string untilEvent;     // non-empty: stop once this bus event has been raised
    int width = 0;              // 0: the default screen size; else the screen's size in pixels
    int height = 0;
    bool debugger = false;      // draw the developer overlay over the game
    std::string edit;           // non-empty: open the level editor on this level (e.g. Level3)
    bool headless = false;
    bool help = false;

    // Null with *error set for an unknown flag or a bad value.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string* error);
    static const char* Usage();
};
