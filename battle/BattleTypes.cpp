#include "battle/BattleTypes.h"

#include "battle/CONEntity.h"
#include "battle/CONMyTouch.h"
#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGPool.h"
#include "battle/MGTouch.h"
#include "battle/UCCollider2D.h"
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
