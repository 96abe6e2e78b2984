/*
 * Looks a difficulty's name up by its number, so kNames must follow the enumeration's order from
 * 0.
 */
#include "core/enums/eDifficulty.h"

#include <array>

namespace {

constexpr std::array<const char*, 6> kNames = {"NORMAL", "HARD", "EXPERT", "VETERAN", "MASTER", "LEGEND"};

}  // namespace

std::string ToString(eDifficulty value) {
    const int n = static_cast<int>(value);
    if (n >= 0 && n < static_cast<int>(kNames.size())) return kNames[n];
    return std::to_string(n);
}
