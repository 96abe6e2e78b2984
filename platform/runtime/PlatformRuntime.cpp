#include "platform/runtime/PlatformRuntime.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/services/EngineServices.h"
#include "platform/store/PlayerPrefs.h"

namespace platform {

PlatformRuntime::PlatformRuntime(Engine& engine) {
    if (!engine.dataDir().empty()) {
        store::PlayerPrefs::Open(engine.dataDir());
        saveOnQuit_ = engine.hooks().onQuit([] {
            if (store::PlayerPrefs::IsOpen() && !store::PlayerPrefs::Save())
                spdlog::error("the preference store could not be saved on quit");
        });
    }
    engine.service<EngineServices>();
}

PlatformRuntime& PlatformRuntime::Install(Engine& engine) { return engine.service<PlatformRuntime>(); }

}  // namespace platform
