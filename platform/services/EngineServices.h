#pragma once

#include "platform/engine/HookToken.h"
#include "platform/services/Services.h"

namespace platform {

class Engine;

// The HTTP client and the service stand-ins of one engine: made on first use from the engine's
// settings, data folder and language, with HTTP completions run in the Network phase and the
// stand-ins' timers advanced once per frame by the unscaled frame time. An advert on screen reaches
// the engine's components as the focus and pause events.
class EngineServices {
public:
    explicit EngineServices(Engine& engine);

    // The services of the current engine.
    static Services& current();

    Services& services() { return services_; }

private:
    Services services_;
    HookToken poll_;
    HookToken update_;
};

}  // namespace platform
