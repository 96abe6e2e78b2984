#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioCommand.h"

namespace platform {

// Where the mixer sends what sources ask for: the recorder (silent, default) or a sound device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `clip` is set for Play and PlayOneShot.
    virtual void submit(const AudioCommand& command, const AudioClip* clip) = 0;
};

}  // namespace platform
