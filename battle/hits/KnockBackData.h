#pragma once

#include "battle/hits/BaseHitData.h"

// The record of a knock-back.
class KnockBackData : public BaseHitData {
public:
    // World units.
    float _knockBackDist = 0;
};
