/*
 * Numbers the statistics messages and lists their names, which must be kept in step by hand.
 */
#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// What a statistics message reports.
enum class eMsg : int {
    None = 0,
    CharacterDeath = 1,
};

template <>
struct platform::EnumNames<eMsg> {
    static constexpr std::pair<const char*, int> entries[] = {{"None", 0}, {"CharacterDeath", 1}};
};
