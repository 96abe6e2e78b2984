#pragma once

#include <utility>

#include "core/enums/EnumText.h"

// The language of the game's texts; member names are the ones screens compare ("KOR", "ENG", "CHN").
enum class eLangCode : int {
    KOR = 0,
    ENG = 1,
    CHN = 2,
};

template <>
struct platform::EnumNames<eLangCode> {
    static constexpr std::pair<const char*, int> entries[] = {{"KOR", 0}, {"ENG", 1}, {"CHN", 2}};
};
