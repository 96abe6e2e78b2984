#pragma once

#include "platform/engine/HookToken.h"

namespace platform {

class Engine;

// What the platform plugs into an engine before its first scene loads: the platform's component
// classes in the type registry, the process's preference store in the engine's data folder, saved
// when the application quits, and the services. The app and the end-to-end tests start an engine
// the same way through install().
class PlatformRuntime {
public:
    explicit PlatformRuntime(Engine& engine);

    static PlatformRuntime& install(Engine& engine);
    // The component classes of platform/ that templates name (animation, audio, UI, rendering).
    static void registerTypes();

private:
    HookToken saveOnQuit_;
};

}  // namespace platform
