/*
 * Adds the sound, resource, particle, sorting and text components to the engine's type registry. A
 * new component of this folder needs its own line in registerAll to be included.
 */
#include "core/CoreTypes.h"

#include "core/registry/MGRes.h"
#include "core/sound/MGSound.h"
#include "core/sound/ParticlePlay.h"
#include "core/text/TextLoader.h"
#include "core/text/TextLocalizeChanger.h"
#include "core/util/AlphaSortMode.h"
#include "platform/engine/TypeRegistry.h"

void CoreTypes::registerAll() {
    platform::TypeRegistry::add<MGSound>();
    platform::TypeRegistry::add<MGRes>();
    platform::TypeRegistry::add<ParticlePlay>();
    platform::TypeRegistry::add<AlphaSortMode>();
    platform::TypeRegistry::add<TextLoader>();
    platform::TypeRegistry::add<TextLocalizeChanger>();
}
