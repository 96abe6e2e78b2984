#pragma once

#include <cstddef>

// Gold cost of a unit's next level from an Upgrade row (by list position) and Reward row 0.
class UpgradeCost {
public:
    UpgradeCost() = delete;

    // Computed in single precision and rounded half to even, as the game always has. 0 (logged)
    // when the tables lack the rows or values the rule needs.
    static int ForLevel(size_t upgradePosition, int level);
};
