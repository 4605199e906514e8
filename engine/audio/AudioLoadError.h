#pragma once
#include <stdexcept>

namespace Engine {

// A sound file that cannot be used; what() names the file and what is wrong.
class AudioLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
