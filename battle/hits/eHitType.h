#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// The status effect a hit starts on its victim; also the skill type a casting hero or champion
// reports. Stun, Slow, Dot, KnockBack, Invincible, StatUpDown and Catch need their own record class.
enum class eHitType : int {
    None = 0,
    Normal = 1,
    Stun = 2,
    Slow = 3,
    Dot = 4,
    KnockBack = 5,
    Invincible = 6,
    StatUpDown = 7,
    Catch = 8,
    Heal = 9,
    Airborne = 10,
    Count = 11,
};

template <>
struct platform::EnumNames<eHitType> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", 0},       {"Normal", 1},     {"Stun", 2},  {"Slow", 3}, {"Dot", 4},       {"KnockBack", 5},
        {"Invincible", 6}, {"StatUpDown", 7}, {"Catch", 8}, {"Heal", 9}, {"Airborne", 10}, {"Count", 11}};
};
