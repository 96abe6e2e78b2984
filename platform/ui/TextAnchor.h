/*
 * Names the nine places text can take in its rectangle and gives EnumNames their numbers.
 */
#pragma once

#include "platform/engine/EnumNames.h"

namespace platform {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    // Must match the enumerators: row * 3 + column, so MiddleRight is 1 * 3 + 2 = 5.
    static constexpr std::pair<const char*, int> entries[] = {
        {"UpperLeft", 0},   {"UpperCenter", 1}, {"UpperRight", 2},  {"MiddleLeft", 3}, {"MiddleCenter", 4},
        {"MiddleRight", 5}, {"LowerLeft", 6},   {"LowerCenter", 7}, {"LowerRight", 8}};
};

}  // namespace platform
