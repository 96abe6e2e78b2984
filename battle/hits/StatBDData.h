#pragma once

#include "battle/hits/BaseHitData.h"
#include "core/stats/sDeltaStat.h"

// The record of stat deltas added for _duration.
class StatBDData : public BaseHitData {
public:
    // Seconds.
    float _duration = 1;
    sDeltaStat _myDeltaStat;
};
