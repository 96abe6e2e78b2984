#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/RecorderBackend.h"

namespace platform {

class Engine;

// The engine service between audio sources and the backend. It starts with the recorder; the window
// frontend switches it to the sound device.
class AudioMixer {
public:
    explicit AudioMixer(Engine& engine);

    // Stamps the frame and hands the command on.
    void submit(AudioCommand command, const AudioClip* clip);
    // The recorder while it is the backend, else nullptr.
    RecorderBackend* recorder() const;
    void setBackend(std::unique_ptr<AudioBackend> backend);
    std::uint64_t newVoice() { return ++voices_; }

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::uint64_t voices_ = 0;
};

}  // namespace platform
