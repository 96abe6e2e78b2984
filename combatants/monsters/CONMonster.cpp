/*
 * Gives the monsters their shared start, gauge update and attack helpers. Enabling sets Idle and
 * then starts the status routine. For shots, chargeHitData has to come before throwStone or
 * areaShot, because both pass _hitData on as it stands.
 */
#include "combatants/monsters/CONMonster.h"

#include "battle/hits/BaseHitData.h"
#include "battle/managers/GamePlayData.h"
#include "battle/shots/CONCatapuItBomb.h"
#include "battle/shots/CONWAatk.h"
#include "combatants/ShotPairing.h"
#include "core/sound/MGSound.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

void CONMonster::describe(platform::TypeBuilder<CONMonster>& t) {
    t.base<CONCharacter>();
}

void CONMonster::Awake() {
    CONCharacter::Awake();
    if (isMelee()) clearTarget();
}

void CONMonster::OnEnable() {
    CONCharacter::OnEnable();
    setStatus(eCharacterStatus::Idle);
    NextState();
}

void CONMonster::Update() {
    firstUpdateOnce();
    // Copied at every update, so a change of HP reaches the gauge by the next one.
    if (writesBossHp()) GamePlayData::_bossCurHp = _myCurHP;
}

void CONMonster::MeleeAttack(bool on) {
    CONCharacter::MeleeAttack(on);
    // A shot monster stops here, keeping its target level and making no swing sound.
    if (!isMelee()) return;
    _myTargetLv = eTargetLevel::All;
    playSound("effect_minion_attackMelee", 0.4f);
}

void CONMonster::chargeHitData() {
    _hitData->_attackPower = getAttackPower();
}

platform::Vector3 CONMonster::shootPoint() const {
    return ShotPairing::shootPoint(*this);
}

void CONMonster::throwStone(ePrefabs stone) {
    if (auto* shot = ShotPairing::take<CONCatapuItBomb>(stone, shootPoint())) {
        shot->setShooter(*this).shoot(_targetPos, _myTeam, _hitData, ePrefabs::None);
    }
}

// The area is taken at the very point it strikes, so nothing travels from the shoot point.
void CONMonster::areaShot(const platform::Vector3& at, ePrefabs effect) {
    if (auto* area = ShotPairing::take<CONWAatk>(ePrefabs::WideAreaAtk, at)) {
        area->setShooter(*this).shoot(at, _myTeam, _hitData, effect);
    }
}

// Hands the chosen point back through shootPos: the target's centre, or _targetPos when there is
// no target.
void CONMonster::rifleShot(platform::Vector3& shootPos) {
    chargeHitData();
    shootPos = _myTarget ? _myTarget->getCenter() : _targetPos;
    areaShot(shootPos, ePrefabs::Fx_Boom);
    playSound("effect_hero_attackRifle", 1.0f);
}

void CONMonster::playSound(const char* name, float volume) {
    MGSound::instance().playEff(name, volume, false);
}
