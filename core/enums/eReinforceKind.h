/*
 * Numbers the reinforcement lines and pairs each with its spelling, so that row texts can be
 * turned into members.
 */
#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// A tower's reinforcement line; the CharacterBasic rows name it in Reinforce1 and Reinforce2.
enum class eReinforceKind : int {
    None = 0,
    AttackMaxCount = 1,
    AttackRange = 2,
    AttackDelay = 3,
    SlowRate = 4,
    SlowTime = 5,
    StunTime = 6,
    KnockBackDist = 7,
    DotTime = 8,
    DotPower = 9,
};

// Each number must equal its member's value, because EnumFromName casts it straight back:
// "SlowTime" gives 5.
template <>
struct platform::EnumNames<eReinforceKind> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", 0},     {"AttackMaxCount", 1}, {"AttackRange", 2},   {"AttackDelay", 3}, {"SlowRate", 4},
        {"SlowTime", 5}, {"StunTime", 6},       {"KnockBackDist", 7}, {"DotTime", 8},     {"DotPower", 9},
    };
};
