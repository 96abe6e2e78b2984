#pragma once

#include <string>

// Champion-mode difficulty. The member names are the Difficulty texts of ChampWave rows.
enum class eDifficulty : int {
    NORMAL = 0,
    HARD = 1,
    EXPERT = 2,
    VETERAN = 3,
    MASTER = 4,
    LEGEND = 5,
};

// The member's name; a value outside the enumeration gives its number as text.
std::string ToString(eDifficulty value);
