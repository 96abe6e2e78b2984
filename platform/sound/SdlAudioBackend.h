#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// Plays the clips that have WAV files on the default sound device, mixing every voice in SDL's audio
// thread; silent clips and files that fail to load play nothing. Commands arrive on the main thread and
// change the voice list under the device lock.
class SdlAudioBackend : public AudioBackend {
public:
    // nullptr (logged) when no device opens.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void submit(const AudioCommand& command, const AudioClip* clip) override;

private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        std::uint64_t source;
        bool oneShot;
        Samples samples;
        std::size_t position;
        float volume;
        bool loop;
    };

    SdlAudioBackend() = default;
    static void mixInto(void* self, Uint8* stream, int length);
    void mix(float* out, std::size_t count);
    // Interleaved samples in the device's format; nullptr for a clip without a loadable file.
    Samples samplesOf(const AudioClip& clip);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec deviceFormat_{};
    std::map<std::string, Samples> loaded_;
    std::vector<Voice> voices_;
};

}  // namespace platform
