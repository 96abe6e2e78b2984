/*
 * Enters AudioSource in the type registry when registerAudioTypes is called.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/TypeRegistry.h"

namespace platform {

void registerAudioTypes() {
    TypeRegistry::add<AudioSource>();
}

}  // namespace platform
