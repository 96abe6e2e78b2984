/*
 * Hands the online component classes to the engine's type registry, one add per class; a new
 * online component needs its own line here.
 */
#include "online/OnlineTypes.h"

#include "online/AdNetworkManager.h"
#include "online/AttributionManager.h"
#include "online/MGNetwork.h"
#include "online/UIShopPackagePopup.h"
#include "platform/engine/TypeRegistry.h"

void OnlineTypes::registerAll() {
    platform::TypeRegistry::add<AdNetworkManager>();
    platform::TypeRegistry::add<AttributionManager>();
    platform::TypeRegistry::add<MGNetwork>();
    platform::TypeRegistry::add<UIShopPackagePopup>();
}
