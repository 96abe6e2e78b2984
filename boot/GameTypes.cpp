/*
 * Passes registration on to one registerAll() per area of the game, so a new component class
 * belongs in its area's list, and a new area needs a call here.
 */
#include "boot/GameTypes.h"

#include "battle/BattleTypes.h"
#include "battle_ui/BattleUiTypes.h"
#include "boot/BootTypes.h"
#include "combatants/CombatantsTypes.h"
#include "core/CoreTypes.h"
#include "items/ItemsTypes.h"
#include "lobby/LobbyTypes.h"
#include "online/OnlineTypes.h"

void GameTypes::registerAll() {
    CoreTypes::registerAll();
    BootTypes::registerAll();
    BattleTypes::registerAll();
    CombatantsTypes::registerAll();
    LobbyTypes::registerAll();
    BattleUiTypes::registerAll();
    ItemsTypes::registerAll();
    OnlineTypes::registerAll();
}
