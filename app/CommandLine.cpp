/*
 * Turns the words of the command line into a CommandLine, or into a one-line error when they can't
 * be used. Parse pulls flags from a FlagReader one by one, lets a flag that needs a value take the
 * word after it, and stops at the first one it can't accept. Checks that involve two options wait
 * until the loop is over, so the order of the flags doesn't matter to them. Usage holds the help
 * text, which has to be kept in step with Parse by hand.
 */
#include "app/CommandLine.h"

#include <string_view>

#include "app/FlagReader.h"
#include "devtools/EventTypeNames.h"

namespace {

// "WxH", each side from 1 to kMaxSide pixels.
bool ParseSize(std::string_view text, int& width, int& height) {
    constexpr int kMaxSide = 8192;
    // The split is at the first x, and Number must use up each side to its end: 540x960 gives 540
    // and 960, while 540x and 540x960x2 are refused.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    // The range is tested after both conversions, so 0x10 and 8193x100 read as numbers but are
    // still refused. A refused size may leave width or height written; Parse then drops the whole
    // line.
    return FlagReader::Number(text.substr(0, x), width) && FlagReader::Number(text.substr(x + 1), height) &&
           width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: twirl [options]\n"
           "  --frames N        run N frames, then quit\n"
           "  --seconds S       run S seconds of game frames, then quit\n"
           "  --data-dir DIR    keep the player's progress in DIR\n"
           "  --assets DIR      read levels and data from DIR (default: the assets folder\n"
           "                    beside or above the executable)\n"
           "  --seed N          seed of the random generator\n"
           "  --headless        no window and no sound\n"
           "  --screenshot F    draw off-screen (no display needed) and write the last\n"
           "                    frame to F as a PNG; needs --frames or --seconds\n"
           "  --script F        play the timed player actions of F (JSON lines, see\n"
           "                    docs/headless.md)\n"
           "  --trace F         write every bus event and log line to F (JSON lines)\n"
           "  --until-event E   stop once the bus event E (e.g. LevelStart) is raised\n"
           "  --size WxH        size of the window, or of the screen with --headless\n"
           "                    (default 540x960; headless 1080x1920)\n"
           "  --debugger        draw the developer overlay: frame time, bus events\n"
           "                    raised, objects in use and free per pool\n"
           "  --edit LevelN     open the level editor on levels/LevelN.json (progress\n"
           "                    is not touched: the editor keeps an in-memory store)\n"
           "  --help            show this text\n";
}

// error must point to a string, as each failure writes through it; on success it is left
// untouched. A flag given twice keeps its last value, and --help doesn't end the loop, so a bad
// flag after it still fails.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string* error) {
    CommandLine line;
    FlagReader args(argc, argv);
    std::string_view flag;
    while (args.Next(flag)) {
        std::string_view v;
        bool ok = true;
        if (flag == "--help" || flag == "-h") {
            line.help = true;
        } else if (flag == "--headless") {
            line.headless = true;
        } else if (flag == "--edit") {
            ok = args.Value(v) && !v.empty();
            line.edit = std::string(v);
        } else if (flag == "--debugger") {
            line.debugger = true;
        } else if (flag == "--size") {
            ok = args.Value(v) && ParseSize(v, line.width, line.height);
        } else if (flag == "--frames") {
            ok = args.Value(v) && FlagReader::Number(v, line.frames);
        } else if (flag == "--seconds") {
            // from_chars also reads nan as a number; the comparison with 0.0 turns it away along
            // with negative times.
            ok = args.Value(v) && FlagReader::Number(v, line.seconds) && line.seconds >= 0.0;
        } else if (flag == "--seed") {
            ok = args.Value(v) && FlagReader::Number(v, line.seed);
        } else if (flag == "--data-dir") {
            ok = args.Value(v) && !v.empty();
            line.dataDir = std::string(v);
        } else if (flag == "--screenshot") {
            ok = args.Value(v) && !v.empty();
            line.screenshot = std::string(v);
        } else if (flag == "--script") {
            ok = args.Value(v) && !v.empty();
            line.script = std::string(v);
        } else if (flag == "--trace") {
            ok = args.Value(v) && !v.empty();
            line.trace = std::string(v);
        } else if (flag == "--until-event") {
            // The name is looked up here so that a misspelt event fails at once; only its text is
            // kept.
            ok = args.Value(v) && EventTypeNames::Parse(v).has_value();
            line.untilEvent = std::string(v);
        } else if (flag == "--assets") {
            ok = args.Value(v) && !v.empty();
            line.assetsDir = std::string(v);
        } else {
            *error = "unknown option: " + std::string(flag);
            return std::nullopt;
        }
        if (!ok) {
            *error = "missing or bad value for " + std::string(flag);
            return std::nullopt;
        }
    }
    if (!line.screenshot.empty() && line.headless) {
        *error = "--screenshot draws frames, which --headless does not";
        return std::nullopt;
    }
    // An explicit 0 counts as not given: --screenshot with --frames 0 ends here unless --seconds
    // is above 0.
    if (!line.screenshot.empty() && line.frames == 0 && line.seconds == 0.0) {
        *error = "--screenshot needs --frames or --seconds to know which frame to keep";
        return std::nullopt;
    }
    return line;
}
