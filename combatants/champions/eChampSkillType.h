#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// The champion skill armed or running: the power attack, invincibility, the summon boost or the
// cure.
enum class eChampSkillType : int {
    None = -1,
    PowerAttack = 0,
    Invincible = 1,
    Summon = 2,
    Cure = 3,
};

template <>
struct platform::EnumNames<eChampSkillType> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", -1}, {"PowerAttack", 0}, {"Invincible", 1}, {"Summon", 2}, {"Cure", 3}};
};
