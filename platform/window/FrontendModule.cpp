// The entry point of libkorvane_frontend.so: the window, the screenshot and the sound device.
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/render/Frontend.h"
#include "platform/sound/SdlAudioBackend.h"
#include "platform/window/Screenshot.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

class SdlFrontend final : public Frontend {
public:
    int runWindow(Engine& engine, const RealTimeDriver::Limits& limits) override {
        Window window(engine, {});
        if (!window.ok()) return 2;
        // The sound device when there is one; otherwise the silent recorder stays.
        if (std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::open())
            engine.service<AudioMixer>().setBackend(std::move(device));
        RealTimeDriver::run(engine, limits);
        return 0;
    }

    bool saveScreenshot(Engine& engine, const std::filesystem::path& file) override {
        return Screenshot::save(engine, file);
    }
};

}  // namespace
}  // namespace platform

extern "C" platform::Frontend* korvane_frontend() {
    static platform::SdlFrontend frontend;
    return &frontend;
}
