/*
 * Numbers the states and repeats each as a name and value pair for lookups by name, so a state
 * added or renumbered in the enum must change in the table too.
 */
#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// The states of a character's status machine; each has a routine named after it plus "State".
enum class eCharacterStatus : int {
    None = -1,
    Idle = 0,
    Move = 1,
    Attack = 2,
    // Once this or DeathAway is set, the hit effects of CONSkillCC request no further status.
    Death = 3,
    SkillReady = 4,
    Skill = 5,
    Invincible = 6,
    Summon = 7,
    Cure = 8,
    Delay = 9,
    Damage = 10,
    Victory = 11,
    Stun = 12,
    DelayAfter = 13,
    DeathAway = 14,
    // While this holds, CONSkillCC refuses the hit records it takes up, follow-ups included.
    Catch = 15,
    CatchOut = 16,
    StunOut = 17,
    DamageOut = 18,
    SkillOut = 19,
    AttackAdd = 20,
    Wait = 21,
};

template <>
struct platform::EnumNames<eCharacterStatus> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", -1},      {"Idle", 0},       {"Move", 1},       {"Attack", 2},   {"Death", 3},
        {"SkillReady", 4}, {"Skill", 5},      {"Invincible", 6}, {"Summon", 7},   {"Cure", 8},
        {"Delay", 9},      {"Damage", 10},    {"Victory", 11},   {"Stun", 12},    {"DelayAfter", 13},
        {"DeathAway", 14}, {"Catch", 15},     {"CatchOut", 16},  {"StunOut", 17}, {"DamageOut", 18},
        {"SkillOut", 19},  {"AttackAdd", 20}, {"Wait", 21}};
};
