#pragma once

#include <cstdint>

namespace platform {

// Reads and sets the frame clock of the current engine (see FrameTime), for game code that has no
// engine reference at hand.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    // The wall clock's seconds since 1970 (local reading), see WallClock.
    static double unixSeconds();
};

}  // namespace platform
