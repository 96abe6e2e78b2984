/*
 * Adds a target level and a sound to the base switch of the blow box.
 */
#include "combatants/minions/CONMinionMelee.h"

#include "core/sound/MGSound.h"
#include "platform/engine/TypeBuilder.h"

void CONMinionMelee::describe(platform::TypeBuilder<CONMinionMelee>& t) {
    t.base<CONMinion>();
}

void CONMinionMelee::Awake() {
    CONMinion::Awake();
    clearTarget();
}

void CONMinionMelee::MeleeAttack(bool on) {
    CONCharacter::MeleeAttack(on);
    // An empty level, as the club and spear minions pass, leaves _myTargetLv untouched.
    if (swingLevel_) _myTargetLv = *swingLevel_;
    MGSound::instance().playEff(swingSound_, 0.4f, false);
}
