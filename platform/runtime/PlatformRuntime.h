#pragma once

#include "platform/engine/HookToken.h"

namespace platform {

class Engine;

// What the platform plugs into an engine before its first scene loads: the process's preference
// store in the engine's data folder, saved when the application quits, and the services. The app
// and the end-to-end tests start an engine the same way through Install.
class PlatformRuntime {
public:
    explicit PlatformRuntime(Engine& engine);

    static PlatformRuntime& Install(Engine& engine);

private:
    HookToken saveOnQuit_;
};

}  // namespace platform
