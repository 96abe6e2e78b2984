/*
 * Hands the three item popups to the type registry; their base, UIPopup, is registered by
 * LobbyTypes::registerAll.
 */
#include "items/ItemsTypes.h"

#include "items/UIItemInfoPopup.h"
#include "items/UIItemRemovePopup.h"
#include "items/UIKeyPopup.h"
#include "platform/engine/TypeRegistry.h"

void ItemsTypes::registerAll() {
    platform::TypeRegistry::add<UIItemRemovePopup>();
    platform::TypeRegistry::add<UIItemInfoPopup>();
    platform::TypeRegistry::add<UIKeyPopup>();
}
