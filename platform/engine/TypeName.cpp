/*
 * Makes type names readable with the demangler of the C++ ABI and falls back to the mangled text
 * when that fails.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string demangledTypeName(const char* mangledTypeName) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> text{
        abi::__cxa_demangle(mangledTypeName, nullptr, nullptr, &status), std::free};
    return status == 0 && text ? std::string(text.get()) : std::string(mangledTypeName);
}

std::string unqualifiedTypeName(const char* mangledTypeName) {
    std::string full = demangledTypeName(mangledTypeName);
    // Searching backwards from the first '<' ignores namespaces inside template arguments:
    // "a::Box<b::Item>" gives "Box<b::Item>". Without a '<', end is npos and the whole name is
    // searched.
    std::size_t end = full.find('<');
    std::size_t cut = full.rfind("::", end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace platform
