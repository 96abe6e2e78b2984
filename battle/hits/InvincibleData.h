#pragma once

#include "battle/hits/BaseHitData.h"

// The record of a timed invincibility.
class InvincibleData : public BaseHitData {
public:
    // Seconds.
    float _duration = 0;
};
