/*
 * Swings in melee and picks a skill target through the hero manager. The previous target is
 * dropped before the managers are checked, so an early return leaves none; a search that finds
 * nothing passes null with a default point.
 */
#include "combatants/heroes/CONHeroTuteo.h"

#include "battle/managers/MGGame.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/TypeBuilder.h"

void CONHeroTuteo::describe(platform::TypeBuilder<CONHeroTuteo>& t) {
    t.base<CONHero>();
}

void CONHeroTuteo::Awake() {
    CONHero::Awake();
}

void CONHeroTuteo::findSkillTarget() {
    _mySkillTarget = nullptr;
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gHeroManager) return;
    CONEntity* target =
        game->_gHeroManager->findOneHero(_myOppoTeam, _mySkillDetectRange, transform().position());
    setSkillTarget(target, target ? target->getCenter() : platform::Vector3{});
}

void CONHeroTuteo::MeleeAttack(bool on) {
    meleeSwing(on, "effect_hero_attackMelee3", false);
}
