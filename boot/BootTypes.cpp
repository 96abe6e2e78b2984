/*
 * Adds the four start-up component classes to the type registry; a new one needs its own add()
 * line here.
 */
#include "boot/BootTypes.h"

#include "boot/MGScene.h"
#include "boot/UIGameAwake.h"
#include "boot/UIRootLoading.h"
#include "boot/UIRootTitle.h"
#include "platform/engine/TypeRegistry.h"

void BootTypes::registerAll() {
    platform::TypeRegistry::add<UIGameAwake>();
    platform::TypeRegistry::add<MGScene>();
    platform::TypeRegistry::add<UIRootLoading>();
    platform::TypeRegistry::add<UIRootTitle>();
}
