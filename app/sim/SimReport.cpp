/*
 * Sums finished runs per level and prints the sums as a text table or as JSON. Add looks up or
 * makes the level's entry through LevelOf and adds one run's figures to it; Table and Json read
 * the entries and divide by the run count only while printing. Because the entries stay sorted,
 * both outputs go up by level whatever the order of the Add calls.
 */
#include "app/sim/SimReport.h"

#include <fmt/format.h>

void SimReport::Add(int level, const RunResult& result) {
    Level& entry = LevelOf(level);
    ++entry.runs;
    entry.wins += result.won ? 1 : 0;
    entry.capped += result.capped ? 1 : 0;
    entry.moves += result.moves;
    entry.coins += result.coins;
    entry.specials += result.specialsFormed;
    entry.seconds += result.seconds;
    entry.wallSeconds += result.wallSeconds;
}

// Kept in level order: runs from a stored progress in the loop meet the
// levels in any order.
SimReport::Level& SimReport::LevelOf(int level) {
    // Stops at the first entry not below the wanted level: with entries 1 and 4, asking for 3
    // stops at 4, and the new entry goes in front of it.
    auto at = levels.begin();
    while (at != levels.end() && at->level < level) ++at;
    if (at != levels.end() && at->level == level) return *at;
    // Inserting can move the entries, so a reference from LevelOf holds only until the next new
    // level.
    at = levels.insert(at, Level{});
    at->level = level;
    return *at;
}

std::string SimReport::Table() const {
    std::string out = fmt::format("strategy {}, seed {}, {} runs per level\n", strategy, seed, runs);
    out += fmt::format("{:>5} {:>6} {:>7} {:>7} {:>7} {:>9} {:>8} {:>6} {:>8}\n", "level", "wins", "win%", "moves",
                       "coins", "specials", "seconds", "capped", "wall s");
    double wall = 0.0;
    for (const Level& e : levels) {
        // Four runs with 3 wins and 50 moves in total show as 3/4, 75% and 12.5.
        out += fmt::format("{:>5} {:>6} {:>6.0f}% {:>7.1f} {:>7.1f} {:>9.2f} {:>8.1f} {:>6} {:>8.2f}\n", e.level,
                           fmt::format("{}/{}", e.wins, e.runs), 100.0 * e.WinRate(), e.Mean(e.moves),
                           e.Mean(e.coins), e.Mean(e.specials), e.Mean(e.seconds), e.capped, e.wallSeconds);
        wall += e.wallSeconds;
    }
    out += fmt::format("wall time {:.2f} s\n", wall);
    return out;
}

std::string SimReport::Json() const {
    // Doubled braces are fmt's escape for one literal brace.
    std::string out = fmt::format("{{\"strategy\":\"{}\",\"seed\":{},\"runs\":{},\"levels\":[", strategy, seed, runs);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& e = levels[i];
        out += fmt::format(
            "{}{{\"level\":{},\"runs\":{},\"wins\":{},\"winRate\":{:.4f},\"moves\":{:.3f},\"coins\":{:.3f},"
            "\"specialsFormed\":{:.3f},\"seconds\":{:.3f},\"capped\":{}}}",
            i ? "," : "", e.level, e.runs, e.wins, e.WinRate(), e.Mean(e.moves), e.Mean(e.coins),
            e.Mean(e.specials), e.Mean(e.seconds), e.capped);
    }
    out += "]}\n";
    return out;
}
