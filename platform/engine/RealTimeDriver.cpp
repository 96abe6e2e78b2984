/*
 * Alternates engine steps with sleeps, feeding each measured frame time into the next step.
 */
#include "platform/engine/RealTimeDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"

namespace platform {

std::int64_t RealTimeDriver::run(Engine& engine, const Limits& limits) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    // The first frame gets one nominal step, as nothing has been measured yet.
    double delta = engine.time().fixedStep();
    while (!engine.quitRequested()) {
        // Limits are tested before stepping, so a frame limit of 0 runs no frame at all.
        if (limits.frames && frames >= *limits.frames) break;
        if (limits.seconds && std::chrono::duration<double>(Clock::now() - start).count() >= *limits.seconds)
            break;
        engine.step(std::min(delta, kMaxDelta));
        ++frames;
        // The due time counts from the previous wake-up, so work time is part of the frame. With a
        // 0.02 s step and 0.03 s of work, sleep_until returns at once and the next delta is about
        // 0.03.
        Clock::time_point due = last + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(engine.time().fixedStep()));
        std::this_thread::sleep_until(due);
        Clock::time_point now = Clock::now();
        delta = std::chrono::duration<double>(now - last).count();
        last = now;
    }
    engine.quit();
    return frames;
}

}  // namespace platform
