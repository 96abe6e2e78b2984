#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// The tint of a victim while the effect started by a record runs.
enum class eHitColor : int {
    None = 0,
    Red = 1,
    Blue = 2,
    Purple = 3,
    Yellow = 4,
};

template <>
struct platform::EnumNames<eHitColor> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", 0}, {"Red", 1}, {"Blue", 2}, {"Purple", 3}, {"Yellow", 4}};
};
