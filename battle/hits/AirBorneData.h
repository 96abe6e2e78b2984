#pragma once

#include "battle/hits/BaseHitData.h"

// The record of a throw straight up.
class AirBorneData : public BaseHitData {
public:
    // Seconds; no effect reads it: the flight time follows from gravity.
    float _durTime = 0;
};
