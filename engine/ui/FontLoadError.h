#pragma once
#include <stdexcept>

namespace Engine::UI {

// A font that cannot be used; what() names the file and what is wrong.
class FontLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::UI
