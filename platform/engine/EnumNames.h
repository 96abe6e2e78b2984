#pragma once

#include <utility>

namespace platform {

// Specialise to let templates write an enumeration field by member name as well as by number:
//   template <> struct EnumNames<eTeam> {
//       static constexpr std::pair<const char*, int> entries[] = {{"None", -1}, {"Team1", 0}, {"Team2", 1}};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::entries;
};

}  // namespace platform
