#pragma once

#include "battle/hits/BaseHitData.h"

// The record of a catch: the victim is held in place for _catchTime. The only record that
// sets its own type.
class CatchData : public BaseHitData {
public:
    CatchData() { _hitType = eHitType::Catch; }

    // Seconds.
    float _catchTime = 0;
};
