#pragma once

#include <cstdint>

#include "platform/engine/FrameTime.h"

namespace platform {

class Engine;

// Reads and sets the frame clock of the current engine (see FrameTime), for game code that has no
// engine reference at hand. The reads are inline: game code reads the clock thousands of times a frame.
class Time {
public:
    static float deltaTime() { return clock().deltaTime(); }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
    static float timeScale() { return clock().timeScale(); }
    static void setTimeScale(float scale);
    static float time() { return static_cast<float>(clock().time()); }
    static double timeAsDouble() { return clock().time(); }
    static float unscaledTime() { return static_cast<float>(clock().unscaledTime()); }
    static float realtimeSinceStartup() { return static_cast<float>(clock().unscaledTime()); }
    static std::int64_t frameCount() { return clock().frameCount(); }
    static int targetFrameRate() { return clock().targetFrameRate(); }
    static void setTargetFrameRate(int fps);
    // The wall clock's seconds since 1970 (local reading), see WallClock.
    static double unixSeconds();

private:
    friend class Engine;

    static const FrameTime& clock() {
        if (current_) return *current_;
        return noEngine();
    }
    // Without an engine, Engine::current() logs and throws.
    static const FrameTime& noEngine();

    // The current engine's clock, set wherever the engine sets the current engine.
    static inline const FrameTime* current_ = nullptr;
};

}  // namespace platform
