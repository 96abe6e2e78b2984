#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// The patrol direction of the kinds that patrol; Center keeps the velocity as it is.
enum class eMoveDir : int {
    Left = 0,
    Right = 1,
    Center = 2,
};

template <>
struct platform::EnumNames<eMoveDir> {
    static constexpr std::pair<const char*, int> entries[] = {{"Left", 0}, {"Right", 1}, {"Center", 2}};
};
