#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class Engine;

// Runs the frame loop in real time: each frame's delta is the measured time since the previous one
// (at most kMaxDelta, so a stall does not leap the game ahead), and the driver sleeps to keep the
// target frame rate. Stops when the engine is asked to quit or a limit is reached, then delivers quit.
// Window frontends register their event pumping and drawing as frame phases and run this driver.
class RealTimeDriver {
public:
    static constexpr double kMaxDelta = 1.0 / 3.0;

    struct Limits {
        std::optional<std::int64_t> frames;
        std::optional<double> seconds;
    };

    static std::int64_t run(Engine& engine, const Limits& limits = {});
};

}  // namespace platform
