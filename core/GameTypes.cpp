/*
 * Fills the engine's type registry in one call: the core, battle, lobby and battle UI lists run
 * first, then single classes are added directly. A class moved into a folder list should lose its
 * line here.
 */
#include "core/GameTypes.h"

#include "battle/BattleTypes.h"
#include "battle_ui/BattleUiTypes.h"
#include "core/CoreTypes.h"
#include "items/UIItemInfoPopup.h"
#include "items/UIItemRemovePopup.h"
#include "items/UIKeyPopup.h"
#include "lobby/LobbyTypes.h"
#include "online/MGNetwork.h"
#include "online/UIShopPackagePopup.h"
#include "platform/engine/TypeRegistry.h"

void GameTypes::registerAll() {
    CoreTypes::registerAll();
    BattleTypes::registerAll();
    LobbyTypes::registerAll();
    BattleUiTypes::registerAll();
    // Folders that have no registration list of their own yet.
    platform::TypeRegistry::add<UIItemRemovePopup>();
    platform::TypeRegistry::add<UIItemInfoPopup>();
    platform::TypeRegistry::add<UIKeyPopup>();
    platform::TypeRegistry::add<MGNetwork>();
    platform::TypeRegistry::add<UIShopPackagePopup>();
}
