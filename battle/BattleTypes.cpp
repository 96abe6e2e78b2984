#include "battle/BattleTypes.h"

#include "battle/MGTouch.h"
#include "platform/engine/TypeRegistry.h"

void BattleTypes::registerAll() { platform::TypeRegistry::add<MGTouch>(); }
