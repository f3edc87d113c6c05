/*
 * Makes a type's name readable by demangling it and cutting out the scopes that only add noise.
 */
#include "engine/core/Names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace topfloor {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. On failure it gives null, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : type.name();
    for (const std::string_view scope : {"topfloor::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

} // namespace topfloor
