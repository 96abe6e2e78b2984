#pragma once

#include "battle/hits/sNextHitData.h"

// One delayed follow-up timer of a status-effect runner.
struct WorkUnit {
    // A copy of the chain that started the timer.
    sNextHitData _hitData;
    // The delay has run out; the follow-up fires at the timer's next visit.
    bool _bDone = false;
    // Seconds gathered since the timer was started.
    float _curTime = 0;
};
