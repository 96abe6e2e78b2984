/*
 * Fights in melee, but its add-attack is a wide heal centred on the hero and fired for its own
 * team. The heal's rate, hit limit and range come from the skill component, read afresh at each
 * add-attack.
 */
#include "combatants/heroes/CONHeroDrock.h"

#include "battle/shots/CONProjectile.h"
#include "combatants/skills/CONSkillDrock.h"
#include "platform/engine/TypeBuilder.h"

void CONHeroDrock::describe(platform::TypeBuilder<CONHeroDrock>& t) {
    t.base<CONHero>();
}

void CONHeroDrock::Awake() {
    CONHero::Awake();
    _headDt = std::make_shared<BaseHitData>();
}

void CONHeroDrock::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroDrock::MeleeAttack(bool on) {
    meleeSwing(on, "effect_hero_attackMelee2", false);
}

void CONHeroDrock::attackAddRange() {
    auto* skill = dynamic_cast<CONSkillDrock*>(_myCONSkill.get());
    if (!skill) return;
    // The heal is a rate that grows with the saved second skill level: 20 percent plus 5 per level
    // at level 3 gives 0.2 + 0.15 = 0.35.
    _headDt->_hitType = eHitType::Heal;
    _headDt->_healPower = {skill->_healRate * 0.01f + skill->_healRatePerLv * 0.01f * getAddAttackLevel(),
                           ePowerType::Rate};
    _headDt->_hitMaxCount = skill->_hitMaxCount;
    // Replaces the attack aim with the hero's own position, and the new value stays in _targetPos
    // afterwards.
    _targetPos = transform().position();
    if (CONProjectile* heal = takeShot(ePrefabs::WideAreaHeal, _targetPos))
        heal->shootWide(_targetPos, _myTeam, _headDt, ePrefabs::None, {0, 0},
                        {skill->_healRange, skill->_healRange});
}
