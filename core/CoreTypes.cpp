#include "core/CoreTypes.h"

#include "core/AlphaSortMode.h"
#include "core/MGRes.h"
#include "core/MGScene.h"
#include "core/MGSound.h"
#include "core/ParticlePlay.h"
#include "core/TextLoader.h"
#include "core/TextLocalizeChanger.h"
#include "core/UIGameAwake.h"
#include "core/UIRootLoading.h"
#include "core/UIRootTitle.h"
#include "platform/engine/TypeRegistry.h"

void CoreTypes::registerAll() {
    platform::TypeRegistry::add<MGSound>();
    platform::TypeRegistry::add<MGRes>();
    platform::TypeRegistry::add<ParticlePlay>();
    platform::TypeRegistry::add<AlphaSortMode>();
    platform::TypeRegistry::add<TextLoader>();
    platform::TypeRegistry::add<TextLocalizeChanger>();
    platform::TypeRegistry::add<UIGameAwake>();
    platform::TypeRegistry::add<MGScene>();
    platform::TypeRegistry::add<UIRootLoading>();
    platform::TypeRegistry::add<UIRootTitle>();
}
