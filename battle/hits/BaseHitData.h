#pragma once

#include "battle/hits/eHitColor.h"
#include "battle/hits/eHitType.h"
#include "battle/hits/sNextHitData.h"
#include "core/stats/sAttackPower.h"
#include "core/stats/sHealPower.h"

// The record an attacker hands to its victim with every blow: powers, heal, the effect it starts,
// its tint, how many victims one attack may strike and a chained follow-up. Records belong to their
// makers, which refresh them before each use; projectiles, areas and victims share the maker's
// record (std::shared_ptr), never a copy.
class BaseHitData {
public:
    BaseHitData() { initData(); }
    virtual ~BaseHitData() = default;

    // Normal, no tint, no power, no heal, one victim, no follow-up. The chained record and its time
    // are left as they are.
    void initData();
    // Copies type, both powers, heal, maximum hits and the whole follow-up from `inData`; the tint
    // and a subclass's own fields stay as they are.
    void dupeData(const BaseHitData& inData);

    eHitType _hitType = eHitType::Normal;
    eHitColor _hitColor = eHitColor::None;
    sAttackPower _attackPower;
    sHealPower _healPower;
    int _hitMaxCount = 1;
    sNextHitData _nextData;
};
