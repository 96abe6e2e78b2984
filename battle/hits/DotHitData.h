#pragma once

#include "battle/hits/BaseHitData.h"

// The record of damage over time.
class DotHitData : public BaseHitData {
public:
    // Seconds over which the record's attack power is dealt, one tick a second.
    float _dotDurTime = 0;
};
