/*
 * Sets up the record of a scene and works out its name from its path.
 */
#include "engine/core/Scene.h"

#include <utility>

namespace Engine {

namespace {
std::string NameOfPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // A dot in front does not count as an extension: "a/b.scene" gives "b", "a/.scene" stays
    // ".scene".
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}
}  // namespace

// name_ is worked out from path_, so path_ must stay declared before it.
Scene::Scene(std::string path, int handle) : path_(std::move(path)), name_(NameOfPath(path_)), handle_(handle) {}

}  // namespace Engine
