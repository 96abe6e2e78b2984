#pragma once

#include "battle/eTeam.h"
#include "core/registry/ePrefabs.h"

// One summon cool-down slot of the hero manager: the time left before a fallen hero may come back.
// A slot is free exactly when its kind is None.
class HeroCoolDown {
public:
    eTeam _team = eTeam::None;
    ePrefabs _heroKind = ePrefabs::None;
    float _coolTime = 0;

    void init() {
        _team = eTeam::None;
        _heroKind = ePrefabs::None;
        _coolTime = 0;
    }
    bool isFree() const { return _heroKind == ePrefabs::None; }
};
