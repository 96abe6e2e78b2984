/*
 * Enters the battlefield's component classes into the engine's type registry, one add per class:
 * managers first, then actors, hits and overlap, and shots last. It is a plain list with no state
 * of its own, and it has to run before a scene or the pool asks the registry for one of these
 * classes.
 */
#include "battle/BattleTypes.h"

#include "battle/actors/CONBaseDeco.h"
#include "battle/actors/CONCharacter.h"
#include "battle/actors/CONEntity.h"
#include "battle/actors/CONHpGauge.h"
#include "battle/actors/CONMyTouch.h"
#include "battle/actors/CONWp.h"
#include "battle/actors/MonGetItem.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/managers/MGBg.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGTouch.h"
#include "battle/overlap/UCCollider2D.h"
#include "battle/shots/CONArcherArrow.h"
#include "battle/shots/CONArrow.h"
#include "battle/shots/CONBomb.h"
#include "battle/shots/CONBouncingProjectile.h"
#include "battle/shots/CONBrokenArrow.h"
#include "battle/shots/CONCatapuItBomb.h"
#include "battle/shots/CONChacaraArrowSkill.h"
#include "battle/shots/CONDirectFire.h"
#include "battle/shots/CONEffect.h"
#include "battle/shots/CONHeroGrenade.h"
#include "battle/shots/CONHumanBomb.h"
#include "battle/shots/CONHumanCatapuItBomb.h"
#include "battle/shots/CONProjectile.h"
#include "battle/shots/CONSkeletonArrow.h"
#include "battle/shots/CONThrowingBomb.h"
#include "battle/shots/CONWAatk.h"
#include "battle/shots/CONWideHeal.h"
#include "platform/engine/TypeRegistry.h"

// Registering a base does not cover the classes derived from it: CONBaseDeco has its own line
// although it derives from CONCharacter. The order CONEntity, CONCharacter, CONBaseDeco keeps a
// base ahead of the class whose describe names it; a new class fits in after its base.
void BattleTypes::registerAll() {
    platform::TypeRegistry::add<MGTouch>();
    platform::TypeRegistry::add<MGGame>();
    platform::TypeRegistry::add<MGBg>();
    platform::TypeRegistry::add<MGPool>();
    platform::TypeRegistry::add<MGGameStatistics>();
    platform::TypeRegistry::add<CONEntity>();
    platform::TypeRegistry::add<CONMyTouch>();
    platform::TypeRegistry::add<CONCharacter>();
    // A character fetches its bar from the pool as the kind HPGauge and casts it to this class;
    // when the cast fails it goes without a bar.
    platform::TypeRegistry::add<CONHpGauge>();
    platform::TypeRegistry::add<CONBaseDeco>();
    platform::TypeRegistry::add<CONWp>();
    platform::TypeRegistry::add<MonGetItem>();
    // CONCharacter adds this one to itself in Awake.
    platform::TypeRegistry::add<CONSkillCC>();
    // Characters receive hits and heals through this class: it is what OnCustomCollision is
    // handed.
    platform::TypeRegistry::add<UCCollider2D>();
    platform::TypeRegistry::add<CONProjectile>();
    platform::TypeRegistry::add<CONArrow>();
    platform::TypeRegistry::add<CONArcherArrow>();
    platform::TypeRegistry::add<CONSkeletonArrow>();
    platform::TypeRegistry::add<CONBrokenArrow>();
    platform::TypeRegistry::add<CONChacaraArrowSkill>();
    platform::TypeRegistry::add<CONBouncingProjectile>();
    platform::TypeRegistry::add<CONDirectFire>();
    platform::TypeRegistry::add<CONWAatk>();
    platform::TypeRegistry::add<CONWideHeal>();
    platform::TypeRegistry::add<CONEffect>();
    platform::TypeRegistry::add<CONBomb>();
    platform::TypeRegistry::add<CONCatapuItBomb>();
    platform::TypeRegistry::add<CONThrowingBomb>();
    platform::TypeRegistry::add<CONHumanBomb>();
    platform::TypeRegistry::add<CONHumanCatapuItBomb>();
    platform::TypeRegistry::add<CONHeroGrenade>();
}
