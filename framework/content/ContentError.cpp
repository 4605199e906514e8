#include "framework/content/ContentError.h"

#include <utility>

namespace Zu::Data {

ContentError::ContentError(std::string file, std::string pointer, std::string expected)
    : std::runtime_error(Message(file, pointer, expected)),
      file(std::move(file)),
      pointer(std::move(pointer)),
      expected(std::move(expected)) {}

std::string ContentError::Message(const std::string& file, const std::string& pointer,
                                  const std::string& expected) {
    return pointer.empty() ? file + ": " + expected : file + ": " + pointer + ": " + expected;
}

}  // namespace Zu::Data
