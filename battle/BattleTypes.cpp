#include "battle/BattleTypes.h"

#include "battle/actors/CONEntity.h"
#include "battle/actors/CONMyTouch.h"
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
    platform::TypeRegistry::add<UCCollider2D>();
}
