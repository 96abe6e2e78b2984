#include "platform/engine/HeadlessDriver.h"

#include "platform/engine/Engine.h"

namespace platform {

std::int64_t HeadlessDriver::run(Engine& engine, const Limits& limits) {
    std::int64_t frames = 0;
    double elapsed = 0;
    while (!engine.quitRequested()) {
        if (limits.frames && frames >= *limits.frames) break;
        // A little slack so that N fixed steps make exactly N * step seconds.
        if (limits.seconds && elapsed + 1e-9 >= *limits.seconds) break;
        double dt = engine.time().fixedStep();
        engine.step(dt);
        elapsed += dt;
        ++frames;
    }
    engine.quit();
    return frames;
}

}  // namespace platform
