#pragma once

#include "battle/hits/BaseHitData.h"

// The record of a move-speed change for _slowTime.
class SlowHitData : public BaseHitData {
public:
    // Seconds.
    float _slowTime = 1;
    // The fraction of the current move speed added to it: negative slows, so the defaults speed the
    // victim up by half.
    float _slowVelRate = 0.5f;
};
