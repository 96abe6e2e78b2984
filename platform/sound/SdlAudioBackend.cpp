/*
 * Turns audio commands into a list of voices and mixes them into the buffers SDL asks for.
 * submit() resolves a clip to decoded samples through the loaded_ cache, then edits voices_ under
 * the device lock. SDL's audio thread enters through mixInto(), which hands the buffer to mix() to
 * add up the voices and drop finished ones. The opened device's format decides how each file is
 * converted, so open() must succeed before a clip is loaded.
 */
#include "platform/sound/SdlAudioBackend.h"

#include <algorithm>
#include <cstring>

#include <spdlog/spdlog.h>

namespace platform {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no audio: {}", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::mixInto;
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // SDL hands this raw pointer back to mixInto(), so the backend must stay at one address for as
    // long as the device is open.
    want.userdata = backend.get();
    // No format changes allowed: SDL converts to the device, so the mix is always float stereo.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &backend->deviceFormat_, 0);
    if (backend->device_ == 0) {
        spdlog::warn("no audio device: {}", SDL_GetError());
        // The destructor skips its own quit while device_ is 0, so the subsystem is released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused. Callbacks start only from here, when device_ and deviceFormat_ are
    // already filled in.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) {
        // Closing ends the callbacks, so it has to come before voices_ and the sample data are
        // destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlAudioBackend::Samples SdlAudioBackend::samplesOf(const AudioClip& clip) {
    if (clip.file.empty()) return nullptr;
    const std::string key = clip.file.string();
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    // The empty slot is stored before loading. If any later step fails it stays null, so a bad
    // file is tried and logged once and later requests return null from the cache.
    Samples& slot = loaded_[key];
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(key.c_str(), &wavFormat, &buffer, &length)) {
        spdlog::warn("sound {} not loaded: {}", key, SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, deviceFormat_.channels,
                          deviceFormat_.freq) < 0) {
        spdlog::warn("sound {} not converted: {}", key, SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size. Mono
    // 16-bit at 22050 Hz grows eightfold on the way to stereo float at 44100 Hz: twice each for
    // sample size, channels and rate.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.len = static_cast<int>(length);
    cvt.buf = work.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        spdlog::warn("sound {} not converted: {}", key, SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so a file already in the device format uses its
    // loaded length.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    auto samples = std::make_shared<std::vector<float>>(bytes / sizeof(float));
    std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
    slot = samples;
    return slot;
}

void SdlAudioBackend::submit(const AudioCommand& command, const AudioClip* clip) {
    using Kind = AudioCommand::Kind;
    // Loading and converting happen before the lock is taken, because a slow file read under it
    // would hold up the audio thread.
    Samples samples = (clip && (command.kind == Kind::Play || command.kind == Kind::PlayOneShot))
                          ? samplesOf(*clip)
                          : nullptr;
    SDL_LockAudioDevice(device_);
    auto ofSource = [&](const Voice& v, bool includeOneShots) {
        return v.source == command.voice && (includeOneShots || !v.oneShot);
    };
    switch (command.kind) {
        case Kind::Play:
            // A source has at most one voice that is not a one-shot. The old one goes even when
            // the new clip has no samples, so playing a silent clip silences the source.
            std::erase_if(voices_, [&](const Voice& v) { return ofSource(v, false); });
            if (samples) voices_.push_back({command.voice, false, samples, 0, command.volume, command.loop});
            break;
        case Kind::PlayOneShot:
            if (samples) voices_.push_back({command.voice, true, samples, 0, command.volume, false});
            break;
        case Kind::Stop:
            std::erase_if(voices_, [&](const Voice& v) { return ofSource(v, true); });
            break;
        case Kind::Volume:
            for (Voice& v : voices_) {
                if (ofSource(v, false)) v.volume = command.volume;
            }
            break;
    }
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::mixInto(void* self, Uint8* stream, int length) {
    // Voices are added onto the buffer, so it must start at zero.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    static_cast<SdlAudioBackend*>(self)->mix(reinterpret_cast<float*>(stream),
                                             static_cast<std::size_t>(length) / sizeof(float));
}

void SdlAudioBackend::mix(float* out, std::size_t count) {
    for (Voice& v : voices_) {
        const std::vector<float>& data = *v.samples;
        for (std::size_t i = 0; i < count && !data.empty(); ++i) {
            // position counts single floats, not stereo frames. With 3000 floats and a buffer of
            // 2048, the first call stops at 2048; the second adds 952 and then ends the voice or
            // wraps to 0 when it loops.
            if (v.position >= data.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            out[i] += data[v.position++] * v.volume;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.samples->size(); });
    // Clamping comes after all voices are summed: two voices at 0.7 give 1.4, which becomes 1.0.
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
