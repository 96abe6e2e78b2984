#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// An action of the champion AI; its name is the name of the routine that carries it out.
enum class eChampAiAction : int {
    None = -1,
    Skill = 0,
    Wait = 1,
    Count = 2,
};

template <>
struct platform::EnumNames<eChampAiAction> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", -1}, {"Skill", 0}, {"Wait", 1}, {"Count", 2}};
};
