#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace TwirlTests {

// One run of a game binary (the tests pass TWIRL_BINARY) in a child
// process with exactly the given arguments and environment.
struct TwirlProcess {
    bool exited = false;  // false: killed by a signal, such as a crash
    int status = -1;
    std::string output;   // stdout and stderr together

    // The output is collected in outputFile.
    static TwirlProcess Run(const std::string& binary, const std::filesystem::path& outputFile, std::vector<std::string> args,
                            std::vector<std::string> env);
};

}  // namespace TwirlTests
