/*
 * Gives the towers their common shooting steps. Awake finds the tier from the tower's kind, and
 * RangeAttack calls the subclass's fire. That calls prepare to refresh its record, then throws a
 * shot, strikes an area at once, or warns and lands the area later through a named routine.
 */
#include "combatants/towers/CONTower.h"

#include <set>

#include <spdlog/spdlog.h>

#include "battle/hits/BaseHitData.h"
#include "battle/shots/CONThrowingBomb.h"
#include "battle/shots/CONWAatk.h"
#include "combatants/ShotPairing.h"
#include "core/enums/EnumText.h"
#include "core/registry/Global.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Waits.h"

void CONTower::describe(platform::TypeBuilder<CONTower>& t) {
    t.base<CONCharacter>();
}

void CONTower::Awake() {
    CONCharacter::Awake();
    _tier = 0;
    for (std::size_t i = 0; i < _tiers.size(); ++i) {
        // The place in the list gives the tier: the second kind is tier 2, and 0 means no match.
        if (_tiers[i] == _myKind) _tier = static_cast<int>(i) + 1;
    }
    if (_tier != 0) return;
    // Shared by all towers, so each unknown kind is logged once and not per tower.
    static std::set<ePrefabs> warned;
    if (warned.insert(_myKind).second) {
        const platform::TypeInfo* type = platform::TypeRegistry::of(*this);
        spdlog::error("{} is no kind of {}: it never shoots", EnumName(_myKind),
                      type ? type->name() : std::string("its class"));
    }
}

void CONTower::OnEnable() {
    CONCharacter::OnEnable();
    setStatus(eCharacterStatus::Idle);
    NextState();
}

void CONTower::RangeAttack() {
    // Tier 0 must not reach fire, where subclasses index tables with tier() - 1.
    if (_tier != 0) fire();
}

void CONTower::prepare(BaseHitData& record) {
    record._attackPower = getAttackPower();
    record._hitMaxCount = _hitData->_hitMaxCount;
}

float CONTower::throwShot(ePrefabs projectile, const std::shared_ptr<BaseHitData>& record, ePrefabs blast) {
    // A height of exactly 3 still counts as low and gives 6.
    const float throwPower = transform().position().y > 3.0f ? 10.0f : 6.0f;
    if (auto* shot = ShotPairing::take<CONThrowingBomb>(projectile, *this)) {
        shot->setShooter(*this);
        shot->shootByTower(_targetPos, _myTeam, record, ePrefabs::None, throwPower, blast);
    }
    return throwPower;
}

void CONTower::areaShot(const std::shared_ptr<BaseHitData>& record, ePrefabs effect) {
    if (auto* area = ShotPairing::take<CONWAatk>(ePrefabs::WideAreaAtk, _targetPos)) {
        area->setShooter(*this).shoot(_targetPos, _myTeam, record, effect);
    }
}

void CONTower::warnThenLand(ePrefabs warning, const char* routine) {
    Global::playParticle(warning, _targetPos);
    StartCoroutine(routine);
}

// The record is taken by value so that the routine owns a share of it across the wait.
platform::Routine CONTower::landAfter(float delay, std::shared_ptr<BaseHitData> record, ePrefabs impact) {
    co_await platform::Seconds{delay};
    areaShot(record, impact);
}
