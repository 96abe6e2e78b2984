#include "platform/services/EngineServices.h"

#include "platform/engine/Engine.h"

namespace platform {

EngineServices::EngineServices(Engine& engine)
    : services_(engine.settings(), Services::Options{engine.dataDir(), engine.config().language}) {
    poll_ = engine.hooks().add(FramePhase::Network, [this] { services_.pollHttp(); });
    update_ = engine.hooks().add(FramePhase::Network,
                                 [this, &engine] { services_.update(engine.time().unscaledDeltaTime()); });
    services_.adverts().setAppEvents({[&engine](bool hasFocus) { engine.sendFocus(hasFocus); },
                                      [&engine](bool paused) { engine.sendPause(paused); }});
}

Services& EngineServices::current() {
    return Engine::current().service<EngineServices>().services();
}

}  // namespace platform
