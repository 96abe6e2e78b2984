/*
 * Forwards audio commands to a replaceable backend, stamping each with the current frame on the
 * way.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/engine/Engine.h"

namespace platform {

AudioMixer::AudioMixer(Engine& engine) : engine_(engine), backend_(std::make_unique<RecorderBackend>()) {}

void AudioMixer::submit(AudioCommand command, const AudioClip* clip) {
    command.frame = engine_.time().frameCount();
    backend_->submit(command, clip);
}

RecorderBackend* AudioMixer::recorder() const {
    return dynamic_cast<RecorderBackend*>(backend_.get());
}

void AudioMixer::setBackend(std::unique_ptr<AudioBackend> backend) {
    // A null backend is ignored, so submit can use backend_ without a test.
    if (backend) backend_ = std::move(backend);
}

}  // namespace platform
