/*
 * Builds a singleton's object name from its runtime type: the type name is demangled, or kept raw
 * if that fails, and every "::" becomes one dot.
 */
#include "framework/core/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Zu::Utility {

std::string SingletonObjectName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; full only views this buffer.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string_view full = status == 0 ? demangled.get() : type.name();
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const bool scope = full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':';
        name += scope ? '.' : full[i];
        if (scope) ++i;
    }
    return name + " (Singleton)";
}

}  // namespace Zu::Utility
