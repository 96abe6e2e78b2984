#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

// The two sides of a battle: the player's (Team1) and the monsters' (Team2).
enum class eTeam : int {
    None = -1,
    Team1 = 0,
    Team2 = 1,
    TeamCount = 2,
};

// The side a team fights against; None fights against Team1.
constexpr eTeam oppositeTeam(eTeam team) {
    return static_cast<eTeam>((static_cast<int>(team) + 1) % 2);
}

template <>
struct platform::EnumNames<eTeam> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", -1}, {"Team1", 0}, {"Team2", 1}, {"TeamCount", 2}};
};
