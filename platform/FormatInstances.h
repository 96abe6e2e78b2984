#pragma once

#include <fmt/format.h>

// The logger formats through fmt's inner vformat_to<char>. The fmt library compiles and exports that
// function, but its version 9 header does not declare it so, and every source that logs would compile
// its own copy of the whole number and float formatting at full optimisation.
#if FMT_VERSION >= 90000 && FMT_VERSION < 100000 && !defined(FMT_HEADER_ONLY)
FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>&, basic_string_view<char>,
                                              basic_format_args<buffer_context<type_identity_t<char>>>,
                                              locale_ref);
}  // namespace detail
FMT_END_NAMESPACE
#endif
