#pragma once
#include <stdexcept>
#include <string>

namespace Zu::Data {

// A content file that cannot be used. It names the file, the place in it as
// a JSON pointer (empty when the whole file is at fault) and what was
// expected there; what() joins them into the one line the game prints, for
// example "assets/levels/level_3.json: /Tasks/0/TargetCount: expected an
// integer".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string pointer, std::string expected);

    const std::string& File() const { return file; }
    const std::string& Pointer() const { return pointer; }
    const std::string& Expected() const { return expected; }

private:
    static std::string Message(const std::string& file, const std::string& pointer, const std::string& expected);

    std::string file;
    std::string pointer;
    std::string expected;
};

}  // namespace Zu::Data
