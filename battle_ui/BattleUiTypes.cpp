#include "battle_ui/BattleUiTypes.h"

#include "battle_ui/UIShowCurrency.h"
#include "platform/engine/TypeRegistry.h"

void BattleUiTypes::registerAll() {
    platform::TypeRegistry::add<UIShowCurrency>();
}
