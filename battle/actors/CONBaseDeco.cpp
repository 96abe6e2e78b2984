/*
 * Runs the character's own set-up first, then puts the equipped castle skin's sprite on the base.
 */
#include "battle/actors/CONBaseDeco.h"

void CONBaseDeco::Awake() {
    CONCharacter::Awake();
    changeAnimationWithBase("Base_5");
}
