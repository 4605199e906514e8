#include "framework/content/ContentError.h"

#include "engine/core/Printable.h"

#include <utility>

namespace Zu::Data {

ContentError::ContentError(std::string file, std::string pointer, std::string expected)
    : std::runtime_error(Message(file, pointer, expected)),
      file(std::move(file)),
      pointer(std::move(pointer)),
      expected(std::move(expected)) {}

std::string ContentError::Message(const std::string& file, const std::string& pointer,
                                  const std::string& expected) {
    // Names come from outside (a file name, a member of the file): printed
    // escaped, a NUL or a line break in one cannot cut or split the line.
    const std::string where = Engine::Printable(file) + ": ";
    return pointer.empty() ? where + Engine::Printable(expected)
                           : where + Engine::Printable(pointer) + ": " + Engine::Printable(expected);
}

}  // namespace Zu::Data
