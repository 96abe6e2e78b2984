#pragma once

#include <memory>

#include "battle/hits/eNextHit.h"

class BaseHitData;

// A follow-up hit chained to a record; a value, copied whole wherever it goes. The follow-up record
// itself is shared, as every record is.
struct sNextHitData {
    eNextHit _nextType = eNextHit::None;
    std::shared_ptr<BaseHitData> _nextData;
    // Seconds; read only by the Update chain.
    float _nextTime = 0;
};
