#include "tests/support/TempDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace Engine {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "twirl-test-XXXXXX").string();
    // mkdtemp picks the name and creates the folder in one step, so parallel
    // test runs never share one.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, ec);
    }
}

}  // namespace Engine
