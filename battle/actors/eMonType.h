#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// An ordinary monster, a wave boss or a champion.
enum class eMonType : int {
    Normal = 0,
    Boss = 1,
    Champ = 2,
};

template <>
struct platform::EnumNames<eMonType> {
    static constexpr std::pair<const char*, int> entries[] = {{"Normal", 0}, {"Boss", 1}, {"Champ", 2}};
};
