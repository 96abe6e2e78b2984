#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"

// One effect channel. A caller that keeps it changes that channel's volume through it; the
// reference reads null once the sound manager is gone.
struct EffectSource {
    platform::Ref<platform::AudioSource> mySource;
};
