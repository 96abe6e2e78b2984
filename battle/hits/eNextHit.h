#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// When a chained follow-up hit is applied: right after its record (Start), a time later (Update) or
// when the record's effect ends (Exit).
enum class eNextHit : int {
    None = 0,
    Start = 1,
    Update = 2,
    Exit = 3,
};

template <>
struct platform::EnumNames<eNextHit> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", 0}, {"Start", 1}, {"Update", 2}, {"Exit", 3}};
};
