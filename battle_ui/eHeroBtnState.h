/*
 * Numbers the states of a hero button and pairs each number with its name as text; the entries
 * repeat the enumerators by hand, so both lists must change together.
 */
#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// The states of a hero button on the battle screen.
enum class eHeroBtnState : int {
    None = -1,
    SummonCooling = 0,
    SummonUnable = 1,
    SummonAble = 2,
    SkillCooling = 3,
    SkillUnable = 4,
    SkillAble = 5,
    DuringSkill = 6,
};

template <>
struct platform::EnumNames<eHeroBtnState> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", -1},        {"SummonCooling", 0}, {"SummonUnable", 1}, {"SummonAble", 2},
        {"SkillCooling", 3}, {"SkillUnable", 4},   {"SkillAble", 5},    {"DuringSkill", 6}};
};
