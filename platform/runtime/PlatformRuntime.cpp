/*
 * Constructing the runtime registers the component types first, then opens the preference store
 * and arranges its saving on quit, and last asks the engine for its services. install() goes
 * through the engine's service lookup instead of constructing the object itself.
 */
#include "platform/runtime/PlatformRuntime.h"

#include <spdlog/spdlog.h>

#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderTypes.h"
#include "platform/services/EngineServices.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiTypes.h"

namespace platform {

PlatformRuntime::PlatformRuntime(Engine& engine) {
    registerTypes();
    // With an empty data folder no store is opened and no quit hook is set.
    if (!engine.dataDir().empty()) {
        store::PlayerPrefs::Open(engine.dataDir());
        // The callback asks IsOpen() when the application quits, so a store closed by then is
        // skipped.
        saveOnQuit_ = engine.hooks().onQuit([] {
            if (store::PlayerPrefs::IsOpen() && !store::PlayerPrefs::Save())
                spdlog::error("the preference store could not be saved on quit");
        });
    }
    engine.service<EngineServices>();
}

void PlatformRuntime::registerTypes() {
    registerAnimationTypes();
    registerAudioTypes();
    UiTypes::registerAll();
    RenderTypes::registerAll();
}

PlatformRuntime& PlatformRuntime::install(Engine& engine) {
    return engine.service<PlatformRuntime>();
}

}  // namespace platform
