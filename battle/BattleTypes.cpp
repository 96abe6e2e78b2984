#include "battle/BattleTypes.h"

#include "battle/actors/CONBaseDeco.h"
#include "battle/actors/CONCharacter.h"
#include "battle/actors/CONEntity.h"
#include "battle/actors/CONHpGauge.h"
#include "battle/actors/CONMyTouch.h"
#include "battle/actors/CONWp.h"
#include "battle/actors/MonGetItem.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGTouch.h"
#include "battle/overlap/UCCollider2D.h"
#include "platform/engine/TypeRegistry.h"

void BattleTypes::registerAll() {
    platform::TypeRegistry::add<MGTouch>();
    platform::TypeRegistry::add<MGGame>();
    platform::TypeRegistry::add<MGPool>();
    platform::TypeRegistry::add<MGGameStatistics>();
    platform::TypeRegistry::add<CONEntity>();
    platform::TypeRegistry::add<CONMyTouch>();
    platform::TypeRegistry::add<CONCharacter>();
    platform::TypeRegistry::add<CONHpGauge>();
    platform::TypeRegistry::add<CONBaseDeco>();
    platform::TypeRegistry::add<CONWp>();
    platform::TypeRegistry::add<MonGetItem>();
    platform::TypeRegistry::add<CONSkillCC>();
    platform::TypeRegistry::add<UCCollider2D>();
}
