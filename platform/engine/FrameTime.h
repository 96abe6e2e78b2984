#pragma once

#include <cstdint>

namespace platform {

// The engine's clock of frames. deltaTime is the frame time times the time scale, so a time scale of 0
// freezes scaled waits and movement while frames, Update and next-frame waits go on.
class FrameTime {
public:
    // Starts a new frame that lasted `unscaledDelta` seconds of real (or fixed-step) time.
    void beginFrame(double unscaledDelta);

    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float timeScale() const { return timeScale_; }
    // A negative scale is refused (logged) and clamped to 0.
    void setTimeScale(float scale);
    // Scaled seconds since the engine started, summed per frame in double precision.
    double time() const { return time_; }
    // Unscaled seconds since the engine started ("real time since start-up").
    double unscaledTime() const { return unscaledTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    // Values below 1 mean "as the platform likes", which both drivers treat as 60.
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The fixed step the headless driver uses: 1 / target frame rate.
    double fixedStep() const { return 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : 60); }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
};

}  // namespace platform
