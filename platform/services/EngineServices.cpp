/*
 * Connects the services to one engine's clock, frame hooks and application events. The clock,
 * hooks and callbacks hold the engine by reference and the hooks also capture this, so the engine
 * must outlive them and the object must stay at its address.
 */
#include "platform/services/EngineServices.h"

#include <chrono>
#include <ctime>

#include "platform/engine/Engine.h"
#include "platform/engine/LocalTime.h"

namespace platform {

namespace {

// The engine's wall clock as an instant: it reads local time, the timed-rewards clock keeps UTC and
// converts back to local time itself.
TimedRewards::Clock engineClock(const Engine& engine) {
    return [&engine] {
        const double local = engine.clock().unixSeconds();
        // The offset depends on the instant being sought, so local time stands in for it first.
        const auto guess = static_cast<std::time_t>(
            local - static_cast<double>(LocalUtcOffsetSeconds(static_cast<std::time_t>(local))));
        // The second lookup corrects times near an offset change. If 3600 becomes 7200 at UTC
        // 100000, local 101800 first gives 94600; the offset there is 3600, so the result is
        // 98200.
        const double utc = local - static_cast<double>(LocalUtcOffsetSeconds(guess));
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(utc)));
    };
}

}  // namespace

EngineServices::EngineServices(Engine& engine)
    : services_(engine.settings(),
                Services::Options{engine.dataDir(), engine.config().language, engineClock(engine)}) {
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
