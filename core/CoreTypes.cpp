#include "core/CoreTypes.h"

#include "core/AlphaSortMode.h"
#include "core/MGRes.h"
#include "core/MGSound.h"
#include "core/ParticlePlay.h"
#include "core/TextLoader.h"
#include "platform/engine/TypeRegistry.h"

void CoreTypes::registerAll() {
    platform::TypeRegistry::add<MGSound>();
    platform::TypeRegistry::add<MGRes>();
    platform::TypeRegistry::add<ParticlePlay>();
    platform::TypeRegistry::add<AlphaSortMode>();
    platform::TypeRegistry::add<TextLoader>();
}
