/*
 * Fires the champion's shot as an area taken for the aim point, and leaves the skill target search
 * to CONChamp. Each shot refreshes the hit record first, then fixes the point, then shoots.
 */
#include "combatants/champions/CONChampSkeletonSniperDark.h"

#include <spdlog/spdlog.h>

#include "battle/hits/BaseHitData.h"
#include "battle/shots/CONWAatk.h"
#include "core/sound/MGSound.h"

void CONChampSkeletonSniperDark::describe(platform::TypeBuilder<CONChampSkeletonSniperDark>& t) {
    t.base<CONChamp>();
}

void CONChampSkeletonSniperDark::findSkillTarget() {
    findNearSkillTarget();
    if (!_mySkillTarget) spdlog::debug("스킬 타겟 찾지 못함");
}

void CONChampSkeletonSniperDark::RangeAttack() {
    _hitData->_attackPower = getAttackPower();
    // The point is stored once so that the area is taken for and shot at the same place.
    _shootPos = _myTarget ? _myTarget->getCenter() : _targetPos;
    if (CONWAatk* area = takeBaseArea(_shootPos)) area->shoot(_shootPos, _myTeam, _hitData, ePrefabs::None);
    MGSound::instance().playEff("effect_hero_attackRifle", 1.0f, false);
}
