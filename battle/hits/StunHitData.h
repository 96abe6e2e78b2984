#pragma once

#include "battle/hits/BaseHitData.h"

// The record of a stun: the victim is stunned for _stunTime.
class StunHitData : public BaseHitData {
public:
    // Seconds.
    float _stunTime = 0;
};
