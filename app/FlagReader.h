#pragma once
#include <charconv>
#include <string_view>

// Walks a command line flag by flag, for the game's and the simulator's
// option parsers: Next gives each flag, Value the word after it.
class FlagReader {
public:
    FlagReader(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // The next flag; false once the line is used up.
    bool Next(std::string_view& flag) {
        if (++index_ >= argc_) return false;
        flag = argv_[index_];
        return true;
    }
    // The value after the current flag; false when the line ends first.
    bool Value(std::string_view& out) {
        if (index_ + 1 >= argc_) return false;
        out = argv_[++index_];
        return true;
    }

    // The whole of text as a number of type T.
    template <typename T>
    static bool Number(std::string_view text, T& out) {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }

private:
    int argc_;
    char** argv_;
    int index_ = 0;
};
